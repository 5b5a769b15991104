/*
 * Turns the raw progress reports of a run into snapshots with a smoothed speed and an estimate of
 * the time left. Each report passes through the shared estimator under its guard, and the
 * resulting speed then feeds both the estimate and the snapshot that replaces the last one.
 */
#include "downloader/live_transfer.h"

#include <cmath>
#include <limits>
#include <utility>

namespace torvyn {
namespace {

constexpr double SAMPLE_SECONDS = 0.35;
// The two weights add up to 1. After a speed of 1000, a rate of 2000 gives 0.28 * 2000 + 0.72 *
// 1000 = 1280.
constexpr double NEW_SAMPLE_WEIGHT = 0.28;
constexpr double OLD_SPEED_WEIGHT = 0.72;

std::uint64_t to_whole_number(double value) {
    constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
    // As a double the limit rounds up to 2^64, so every value below it fits, and larger ones are
    // capped before a cast that would be undefined.
    return value < static_cast<double>(largest) ? static_cast<std::uint64_t>(value) : largest;
}

std::optional<std::uint64_t>
estimate_seconds_left(const TransferProgress& progress, std::uint64_t speed) {
    // This also keeps the unsigned subtraction below from wrapping around.
    if (speed == 0 || progress.done >= progress.total) return std::nullopt;
    const auto bytes_left = static_cast<double>(progress.total - progress.done);
    return to_whole_number(std::ceil(bytes_left / static_cast<double>(speed)));
}

} // namespace

std::shared_ptr<LiveTransfer> new_live_transfer() {
    return std::make_shared<LiveTransfer>();
}

double SpeedEstimator::sample(const TransferProgress& progress, Instant now) {
    if (progress.phase != TransferPhase::Downloading) {
        speed_ = 0;
        between_downloads_ = true;
        return speed_;
    }
    if (std::exchange(between_downloads_, false)) {
        // What a resumed download starts with came from the disk, and would pass for a huge speed.
        last_sample_at_ = now;
        last_bytes_ = progress.done;
    }
    const double elapsed = seconds_between(last_sample_at_, now);
    // The last sample stays as it was, so frequent reports add up to one long enough to measure.
    // It also rules out a division by zero.
    if (elapsed < SAMPLE_SECONDS) return speed_;

    // The count goes down when a failed attempt takes its bytes back.
    const std::uint64_t gained = progress.done > last_bytes_ ? progress.done - last_bytes_ : 0;
    const double rate = static_cast<double>(gained) / elapsed;
    // A speed of 0 has no past to smooth, so the first rate counts in full.
    speed_ = speed_ == 0 ? rate : NEW_SAMPLE_WEIGHT * rate + OLD_SPEED_WEIGHT * speed_;
    last_sample_at_ = now;
    last_bytes_ = progress.done;
    return speed_;
}

void report_transfer_progress(Guarded<SpeedEstimator>& estimator, LiveTransfer& live,
                              const TransferProgress& progress, Instant now) {
    const std::uint64_t speed = to_whole_number(
        estimator.update([&](SpeedEstimator& samples) { return samples.sample(progress, now); }));
    live.set(TransferSnapshot{
        .eta_secs = estimate_seconds_left(progress, speed),
        .bytes_done = progress.done,
        .bytes_total = progress.total,
        .files_done = progress.files_done,
        .files_total = progress.files_total,
        .speed_bps = speed,
        .phase = progress.phase,
    });
}

} // namespace torvyn
