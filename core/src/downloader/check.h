#pragma once

#include <vector>

#include "downloader/install_pass.h"

namespace torvyn {

/// Files of a manifest, in its order.
using NeededFiles = std::vector<const FileEntry*>;

/// The files whose bytes are not yet right in the install folder. Without `verify`, a file that the
/// install record vouches for is not read. Nothing on the disk is changed.
DownloadResult<NeededFiles> check_files(const InstallPass& pass, bool verify);

} // namespace torvyn
