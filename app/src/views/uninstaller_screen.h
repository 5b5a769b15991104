/*
 * Declares the uninstaller's screen, a flow card that follows the uninstall phase.
 */
#pragma once

#include "views/common.h"

namespace torvyn {

Element view_uninstaller_screen(const AppState& state, const PaletteColors& colors);

} // namespace torvyn
