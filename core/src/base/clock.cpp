/*
 * Measures elapsed seconds and wall-clock milliseconds, both with a floor of zero.
 */
#include "base/clock.h"

#include <algorithm>

namespace torvyn {

double seconds_between(Instant start, Instant now) {
    return std::max(std::chrono::duration<double>(now - start).count(), 0.0);
}

std::uint64_t unix_time_ms() {
    const auto since_1970 = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // The floor comes before the cast, which would turn -1 into 18446744073709551615.
    return static_cast<std::uint64_t>(std::max<std::int64_t>(since_1970.count(), 0));
}

} // namespace torvyn
