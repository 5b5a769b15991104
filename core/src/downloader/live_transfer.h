#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/clock.h"
#include "base/guarded.h"
#include "downloader/transfer.h"

namespace torvyn {

/// What the views show of a transfer.
struct TransferSnapshot {
    /// The seconds left; none until they can be estimated.
    std::optional<std::uint64_t> eta_secs;
    std::uint64_t bytes_done = 0;
    std::uint64_t bytes_total = 0;
    std::uint64_t files_done = 0;
    std::uint64_t files_total = 0;
    std::uint64_t speed_bps = 0;
    TransferPhase phase = TransferPhase::Checking;

    bool operator==(const TransferSnapshot&) const = default;
};

/// Written by the run and read by the main thread. Empty until the run's first report.
using LiveTransfer = Guarded<std::optional<TransferSnapshot>>;

std::shared_ptr<LiveTransfer> new_live_transfer();

/// The download speed, smoothed over the reports of a run.
class SpeedEstimator {
public:
    explicit SpeedEstimator(Instant start) : last_sample_at_(start) {}

    /// Takes in a report and gives the bytes per second: 0 unless a download is under way.
    double sample(const TransferProgress& progress, Instant now);

private:
    Instant last_sample_at_;
    std::uint64_t last_bytes_ = 0;
    double speed_ = 0;
    bool between_downloads_ = false;
};

/// The body of a run's `ProgressSink`.
void report_transfer_progress(Guarded<SpeedEstimator>& estimator, LiveTransfer& live,
                              const TransferProgress& progress, Instant now);

} // namespace torvyn
