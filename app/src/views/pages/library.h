/*
 * Declares the Library page, which takes no width, unlike Home.
 */
#pragma once

#include "views/common.h"

namespace torvyn {

Element view_library_page(const AppState& state, const PaletteColors& colors);

} // namespace torvyn
