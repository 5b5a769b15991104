#pragma once

#include <chrono>
#include <cstdint>

namespace torvyn {

/// The monotonic clock behind every wait, speed and animation.
using Clock = std::chrono::steady_clock;
using Instant = Clock::time_point;
using Duration = Clock::duration;

/// The seconds from `start` to `now`; 0 when `now` is earlier.
double seconds_between(Instant start, Instant now);

/// Milliseconds since 1970 by the system clock; 0 for a time before that.
std::uint64_t unix_time_ms();

} // namespace torvyn
