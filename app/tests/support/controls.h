#pragma once

#include "support/harness.h"
#include "toolkit/tree/widget.h"

namespace torvyn::test {

/// The node as a test sees it; none for one that only arranges or decorates.
std::optional<Control> to_control(const toolkit::Node& node);

} // namespace torvyn::test
