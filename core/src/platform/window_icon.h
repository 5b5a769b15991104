#pragma once

#include <cstdint>

namespace torvyn {

/// Gives a native window the executable's icon resource, in its large and its small size. A POSIX
/// executable has no resources, so there the window keeps the toolkit's icon.
void set_window_icon(std::uintptr_t window);

} // namespace torvyn
