#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "base/digest.h"
#include "downloader/install_pass.h"
#include "downloader/object_job.h"

/// What an earlier run left in the staging folder counts only as far as its bytes prove it. The
/// sidecar of a chunked object has one line for each finished chunk: its index. A line is only a
/// hint, since the chunk's bytes are proved again before they count.
namespace torvyn {

/// Adds the chunk's line. Two threads must not call it at once.
DownloadResult<void> record_chunk(const InstallPass& pass, const ChunkRef& chunk);

/// What the staging folder holds of an object.
struct StagedObject {
    /// The chunks whose bytes are right; all of them when the whole object is.
    std::set<std::uint64_t> chunks;
    /// The hash of the object's first `hashed_bytes`, all of them in proved chunks. The object's
    /// final hash goes on from there, so that no byte is read twice.
    Sha256 head_hash;
    std::uint64_t hashed_bytes = 0;
    /// The object has its size and hashes to its name: it needs neither a request nor a final hash.
    bool is_whole = false;
    /// The file that was read. What the chunks prove holds only for it.
    std::optional<FileId> file;
    /// That file, open for writing, when chunks of it count: the first write after the proof must
    /// go into the file proved, which a file made afresh under its name, perhaps with the inode
    /// that it left, is not.
    std::unique_ptr<File> held;
};

/// Reads each byte of the object at most once, given the status of the launcher's own file under
/// its name. A chunked object counts by the chunks that its sidecar lists. An object that travels
/// whole, or a chunked one without a list, such as a file that a patch rebuilt, counts only as a
/// whole. It fails only when the run is stopped.
DownloadResult<StagedObject>
find_staged_object(const InstallPass& pass, const ObjectJob& job, const FileStatus& status);

} // namespace torvyn
