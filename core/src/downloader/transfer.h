#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "downloader/download_error.h"

namespace torvyn {

enum class TransferPhase : std::uint8_t { Checking, Downloading, Verifying, Placing };

struct TransferProgress {
    /// Bytes while checking and downloading, items while verifying and placing.
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    std::uint64_t files_done = 0;
    std::uint64_t files_total = 0;
    TransferPhase phase = TransferPhase::Checking;

    bool operator==(const TransferProgress&) const = default;
};

/// The progress of a phase that counts items instead of bytes.
constexpr TransferProgress count_items(TransferPhase phase, std::uint64_t done,
                                       std::uint64_t total) {
    return {.done = done, .total = total, .files_done = done, .files_total = total, .phase = phase};
}

/// Called from any thread of a run.
using ProgressSink = std::function<void(const TransferProgress&)>;

/// How the player stops a run. The main thread writes it and every thread of the run reads it.
class TransferControl {
public:
    void pause() { order_ = Order::Pause; }
    void cancel() { order_ = Order::Cancel; }

    bool is_stopped() const { return order_ != Order::Run; }

    /// Fails with `Paused` or `Cancelled` once the run is to stop.
    DownloadResult<void> check() const {
        const Order order = order_;
        if (order == Order::Run) return {};
        using enum DownloadError::Kind;
        return fail(DownloadError{order == Order::Pause ? Paused : Cancelled});
    }

private:
    enum class Order : std::uint8_t { Run, Pause, Cancel };

    std::atomic<Order> order_ = Order::Run;
};

} // namespace torvyn
