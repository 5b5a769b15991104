/*
 * Declares the installer's screen, a flow card that follows the setup phase.
 */
#pragma once

#include "views/common.h"

namespace torvyn {

Element view_setup_screen(const AppState& state, const PaletteColors& colors);

} // namespace torvyn
