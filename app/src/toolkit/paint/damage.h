#pragma once

#include "toolkit/paint/display_list.h"

namespace torvyn::toolkit {

/// A few rectangles that do not overlap.
using Damage = std::vector<PixelRect>;

/// Where the pixels of two frames may differ.
Damage find_damage(const DisplayList& before, const DisplayList& after);

} // namespace torvyn::toolkit
