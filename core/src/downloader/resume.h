#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "downloader/install_pass.h"
#include "downloader/object_job.h"

/// The sidecar of a chunked object has one line for each finished chunk: its index. A line is only
/// a hint, since the chunk's bytes are proved again before they count.
namespace torvyn {

/// Adds the chunk's line. Two threads must not call it at once.
DownloadResult<void> record_chunk(const InstallPass& pass, const ChunkRef& chunk);

/// The indices of the chunks that the sidecar lists and whose bytes are still right. It fails only
/// when the run is stopped.
DownloadResult<std::set<std::uint64_t>>
resume_chunks(const InstallPass& pass, const ObjectJob& job);

} // namespace torvyn
