#pragma once

#include "views/common.h"

namespace torvyn {

/// The shaded painting behind everything.
Element view_backdrop(const AppState& state);

} // namespace torvyn
