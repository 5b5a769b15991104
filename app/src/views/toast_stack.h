#pragma once

#include "views/common.h"

namespace torvyn {

/// Fills the window, with the toasts in its bottom-right corner. Nothing when there are none.
Element view_toasts(const AppState& state);

} // namespace torvyn
