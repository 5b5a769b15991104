#pragma once

#include <thread>

#include "base/clock.h"

namespace torvyn::test {

/// Waits for another thread or process to make the condition true. False when it never does.
template <typename Condition>
[[nodiscard]] bool wait_until(Condition condition, Duration patience = std::chrono::seconds(60)) {
    const Instant deadline = Clock::now() + patience;
    while (!condition()) {
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace torvyn::test
