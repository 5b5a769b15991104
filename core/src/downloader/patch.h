#pragma once

#include "downloader/install_pass.h"

namespace torvyn {

/// Rebuilds the file from its downloaded patch, into the staging folder, and deletes the patch.
/// False when the patch proves unusable, so that the file has to be fetched whole.
DownloadResult<bool> apply_patch(const InstallPass& pass, const FileEntry& file,
                                 const Patch& patch);

} // namespace torvyn
