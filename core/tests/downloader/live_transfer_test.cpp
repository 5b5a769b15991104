/*
 * Feeds one speed estimator a scripted run of progress reports at fixed instants and compares the
 * published snapshot after each. The rows share the estimator's state, so their order matters.
 */
#include "downloader/live_transfer.h"

#include <gtest/gtest.h>

namespace torvyn {
namespace {

using namespace std::chrono_literals;
using enum TransferPhase;

TEST(LiveTransfer, SmoothsTheSpeedAndEstimatesTheTimeLeft) {
    // Speeds come from samples half a second apart: 5,000,000 bytes in 0.5 s give 10,000,000, then
    // 3,000,000 more give 6,000,000, blended as 0.72 * 10,000,000 + 0.28 * 6,000,000 = 8,880,000.
    // A count that falls adds a rate of zero: 0.72 * 8,880,000 = 6,393,600. The time left rounds
    // up, so 22,000,000 / 8,880,000 is 3 seconds.
    const struct {
        Duration at;
        TransferPhase phase;
        std::uint64_t done;
        std::uint64_t speed;
        std::optional<std::uint64_t> eta;
    } reports[] = {
        {200ms, Downloading, 1'000'000, 0, std::nullopt},
        {500ms, Downloading, 5'000'000, 10'000'000, 3},
        {1000ms, Downloading, 8'000'000, 8'880'000, 3},
        {1100ms, Downloading, 22'000'000, 8'880'000, 1},
        {1500ms, Downloading, 7'000'000, 6'393'600, 4},
        {1600ms, Downloading, 30'000'000, 6'393'600, std::nullopt},
        {9000ms, Verifying, 1, 0, std::nullopt},
        // A download that resumes is measured from the bytes it starts with.
        {9500ms, Downloading, 28'850'000, 0, std::nullopt},
        {10'000ms, Downloading, 29'000'000, 300'000, 4},
    };
    Guarded estimator{SpeedEstimator(Instant())};
    const auto live = new_live_transfer();
    EXPECT_FALSE(live->get());

    for (const auto& [at, phase, done, speed, eta] : reports) {
        report_transfer_progress(estimator, *live, {done, 30'000'000, 2, 5, phase}, Instant() + at);
        EXPECT_EQ(live->get(), (TransferSnapshot{eta, done, 30'000'000, 2, 5, speed, phase}))
            << done;
    }
}

} // namespace
} // namespace torvyn
