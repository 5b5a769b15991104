#pragma once

#include "views/common.h"

namespace torvyn {

constexpr float RAIL_WIDTH = 72;

/// The strip at the left edge of the shell that leads to the pages.
Element view_rail(const AppState& state);

} // namespace torvyn
