#pragma once

#include "state/app_state.h"
#include "toolkit/elements.h"

namespace torvyn {

/// The whole window. Parts of it are built during layout, so the state must outlive the element.
toolkit::Element view(const AppState& state);

} // namespace torvyn
