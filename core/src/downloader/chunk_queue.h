#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

#include "downloader/download_error.h"
#include "downloader/object_job.h"

namespace torvyn {

/// The chunks of a download step, which its threads take in order, and the one result of them all.
/// A chunk that fails does not keep the others from being fetched.
class ChunkQueue {
public:
    explicit ChunkQueue(std::vector<ChunkRef> chunks) : chunks_(std::move(chunks)) {}

    /// None when all are taken, or when so many have failed in a row that the line must be dead.
    std::optional<ChunkRef> take();

    void finish(const DownloadResult<void>& result);

    /// `Cancelled`, `Paused`, `DiskFull` and `TokenExpired` come first, in this order; then the
    /// error that happened earliest.
    DownloadResult<void> result() const;

private:
    mutable std::mutex mutex_;
    std::vector<ChunkRef> chunks_;
    std::size_t taken_ = 0;
    std::size_t network_failures_in_a_row_ = 0;
    std::optional<DownloadError> error_;
};

} // namespace torvyn
