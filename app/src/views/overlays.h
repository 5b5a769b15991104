#pragma once

#include "views/common.h"

namespace torvyn {

/// An overlay with the dimmed window behind it, at a fade value from 0 to 1.
Element view_overlay(const AppState& state, Overlay overlay, float fade);

} // namespace torvyn
