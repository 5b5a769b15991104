#pragma once

#include "views/common.h"

namespace torvyn {

/// The slides at the top of a Home page of that width.
Element view_carousel(const AppState& state, const PaletteColors& colors, float page_width);

} // namespace torvyn
