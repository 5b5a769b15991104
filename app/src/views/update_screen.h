/*
 * Declares the view that turns app state and palette into an element.
 */
#pragma once

#include "views/common.h"

namespace torvyn {

Element view_update_screen(const AppState& state, const PaletteColors& colors);

} // namespace torvyn
