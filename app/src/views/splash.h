#pragma once

#include "views/common.h"

namespace torvyn {

/// The reveal of the studio mark, over the whole window. Nothing unless it is running.
Element view_splash(const AppState& state);

} // namespace torvyn
