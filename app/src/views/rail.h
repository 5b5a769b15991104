#pragma once

#include "views/common.h"

namespace torvyn {

/// The strip at the left edge of the shell that leads to the pages.
Element view_rail(const AppState& state);

} // namespace torvyn
