/*
 * Declares the Home page, whose width goes on to the carousel.
 */
#pragma once

#include "views/common.h"

namespace torvyn {

Element view_home_page(const AppState& state, const PaletteColors& colors, float width);

} // namespace torvyn
