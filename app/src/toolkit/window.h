#pragma once

#include <cstdint>

#include "toolkit/geometry.h"
#include "toolkit/image.h"

namespace torvyn::toolkit {

enum class WindowId : std::uint64_t {};

/// An id that no window has had yet.
WindowId next_window_id();

/// The system's own name for a window: the HWND on Windows.
using NativeHandle = std::uintptr_t;

/// A window has no system frame, opens in the middle of the screen and resizes from its edges.
/// A request to close it closes nothing: it only reaches the program as a message.
struct WindowOptions {
    /// Bounded by `min_size` and by the screen. The program's scale does not change it.
    Size size;
    Size min_size;
    Image icon;
};

} // namespace torvyn::toolkit
