#pragma once

#include <cstdint>
#include <vector>

#include "downloader/chunk_download.h"

namespace torvyn {

/// Fetches the objects into the staging folder, eight requests at a time, and proves every byte.
/// What an earlier run left there is kept as far as it is proved: whole objects, and the chunks of
/// the others that their sidecars list. `extra_bytes` is the space that must stay free for
/// the files that will be rebuilt from patches.
DownloadResult<void> download_objects(const InstallPass& pass, const std::vector<ObjectJob>& jobs,
                                      const Connection& connection, std::uint64_t extra_bytes = 0);

} // namespace torvyn
