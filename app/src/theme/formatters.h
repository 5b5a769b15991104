#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"

namespace torvyn {

/// "12.5 MB/s", in units of 1000.
std::string format_speed(std::uint64_t bytes_per_second);

/// "1.25 GB", in units of 1024.
std::string format_bytes(std::uint64_t bytes);

/// "5m ago". Both times are Unix milliseconds; a `time` of 0 is one that is not known.
std::string format_age(std::uint64_t time, std::uint64_t now = unix_time_ms());

} // namespace torvyn
