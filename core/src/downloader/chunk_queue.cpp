#include "downloader/chunk_queue.h"

#include <algorithm>
#include <array>

namespace torvyn {
namespace {

using enum DownloadError::Kind;

/// Half a minute of nothing but failures. Every chunk spends seven seconds in pauses, so without a
/// limit a release of many files would take hours to report a lost connection.
constexpr std::size_t MAX_NETWORK_FAILURES_IN_A_ROW = 32;

bool takes_precedence(const DownloadError& error, const DownloadError& other) {
    constexpr std::array order = {Cancelled, Paused, DiskFull, TokenExpired};
    return std::ranges::find(order, error.kind) < std::ranges::find(order, other.kind);
}

} // namespace

std::optional<ChunkRef> ChunkQueue::take() {
    const std::lock_guard lock(mutex_);
    if (taken_ == chunks_.size()) return std::nullopt;
    if (network_failures_in_a_row_ >= MAX_NETWORK_FAILURES_IN_A_ROW) return std::nullopt;
    return chunks_[taken_++];
}

void ChunkQueue::finish(const DownloadResult<void>& result) {
    const std::lock_guard lock(mutex_);
    const bool network_failed = !result && result.error().kind == Network;
    network_failures_in_a_row_ = network_failed ? network_failures_in_a_row_ + 1 : 0;
    if (!result && (!error_ || takes_precedence(result.error(), *error_))) error_ = result.error();
}

DownloadResult<void> ChunkQueue::result() const {
    const std::lock_guard lock(mutex_);
    if (error_) return fail(*error_);
    return {};
}

} // namespace torvyn
