#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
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

/// The file that the chunks of one chunked object are written through. Its first writer opens it
/// by name and judges it through that handle; every other writer of the step writes through the
/// same handle, so that nothing that takes the object's name meanwhile, nor what another writer
/// does about that, can turn a write to a file that is not the launcher's own.
class SharedObject {
public:
    /// Counts one more chunk of the step. Only before the writers start.
    void add_chunk() { ++chunks_left_; }

    /// False when the object is gone since it was given its length, or was gone as it was opened:
    /// a file made afresh in its place would hold none of the chunks already there, so none is
    /// made.
    DownloadResult<bool> open(const InstallPass& pass, const ObjectJob& job);

    /// Writes at the offset; only once `open` has given true.
    DownloadResult<void> write_at(std::uint64_t offset, std::string_view bytes);

    /// Lets the file go once the last chunk of the step has ended, whatever became of it.
    void finish_chunk();

private:
    std::mutex lock_;
    std::unique_ptr<File> file_;
    bool is_gone_ = false;
    std::size_t chunks_left_ = 0;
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
    /// One for each chunked object of the step, made before the writers start.
    std::map<const ObjectJob*, SharedObject> objects;
};

/// Gives each chunked object among the chunks its shared file.
void share_objects(DownloadContext& context, const std::vector<ChunkRef>& chunks);

/// Fetches the chunk into its object's file and proves it. A broken or wrong reply is tried again
/// twice, after growing pauses.
DownloadResult<void> download_chunk(DownloadContext& context, const ChunkRef& chunk);

} // namespace torvyn
