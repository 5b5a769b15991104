#pragma once

#include "views/common.h"

namespace torvyn {

/// The form and the title bar, for a window of that size.
Element view_sign_in(const AppState& state, const PaletteColors& colors, Size room);

} // namespace torvyn
