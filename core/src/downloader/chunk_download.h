#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "downloader/install_pass.h"
#include "downloader/object_job.h"
#include "net/http_client.h"

namespace torvyn {

/// The line that objects come through.
struct Connection {
    const HttpClient& http;
    /// Bytes per second for all requests together; 0 for no limit.
    std::uint64_t rate_limit = 0;
    /// How long a request may go without a byte before the line counts as broken. A slow line
    /// that keeps moving is never cut off, however long a chunk takes.
    Duration stall_limit = std::chrono::seconds(600);
};

/// What the requests of one download step share.
struct DownloadContext {
    const InstallPass& pass;
    Connection connection;
    /// The bytes of the objects that are present. A failed attempt takes its own back.
    std::atomic<std::uint64_t> downloaded = 0;
    /// Every byte that has arrived since `start`, whatever became of it.
    std::atomic<std::uint64_t> throttle_counter = 0;
    Instant start;
    std::mutex sidecar_lock;
};

/// Fetches the chunk into its object's file and proves it. A broken or wrong reply is tried again
/// twice, after growing pauses.
DownloadResult<void> download_chunk(DownloadContext& context, const ChunkRef& chunk);

} // namespace torvyn
