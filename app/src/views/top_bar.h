#pragma once

#include "views/common.h"

namespace torvyn {

/// The title bar of the shell, with the friends, notifications and account buttons.
Element view_top_bar(const AppState& state);

} // namespace torvyn
