#pragma once

#include "downloader/check.h"
#include "downloader/download.h"

namespace torvyn {

/// Brings every needed file into the staging folder, under its SHA-256: by its smallest usable
/// patch where it has one, and otherwise whole. The game's own files are only read.
DownloadResult<void> stage_files(const InstallPass& pass, const NeededFiles& needed,
                                 const Connection& connection);

} // namespace torvyn
