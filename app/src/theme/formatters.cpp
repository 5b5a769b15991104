#include "theme/formatters.h"

#include <fmt/format.h>

#include "base/units.h"

namespace torvyn {
namespace {

constexpr std::uint64_t MINUTE_MS = 60'000;
constexpr std::uint64_t HOUR_MS = 60 * MINUTE_MS;
constexpr std::uint64_t DAY_MS = 24 * HOUR_MS;

} // namespace

std::string format_speed(std::uint64_t bytes_per_second) {
    if (bytes_per_second == 0) return "-- MB/s";
    const auto speed = static_cast<double>(bytes_per_second);
    if (speed >= 100e6) return fmt::format("{:.0f} MB/s", speed / 1e6);
    if (speed >= 1e6) return fmt::format("{:.1f} MB/s", speed / 1e6);
    return fmt::format("{:.0f} KB/s", speed / 1e3);
}

std::string format_bytes(std::uint64_t bytes) {
    const auto size = static_cast<double>(bytes);
    if (bytes >= GIB) return fmt::format("{:.2f} GB", size / GIB);
    if (bytes >= MIB) return fmt::format("{:.1f} MB", size / MIB);
    if (bytes >= KIB) return fmt::format("{:.0f} KB", size / KIB);
    return fmt::format("{} B", bytes);
}

std::string format_age(std::uint64_t time, std::uint64_t now) {
    if (time == 0) return "Recent";
    const std::uint64_t age = now > time ? now - time : 0;
    if (age >= DAY_MS) return fmt::format("{}d ago", age / DAY_MS);
    if (age >= HOUR_MS) return fmt::format("{}h ago", age / HOUR_MS);
    if (age >= MINUTE_MS) return fmt::format("{}m ago", age / MINUTE_MS);
    return "Just now";
}

} // namespace torvyn
