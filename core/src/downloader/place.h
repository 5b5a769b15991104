#pragma once

#include "downloader/check.h"
#include "downloader/install_record.h"

namespace torvyn {

/// Moves the needed files from the staging folder to their places, deletes what the release no
/// longer lists, and gives the new install record. The record on the disk says "unfinished" for as
/// long as this takes. Neither Pause nor Cancel interrupts it.
DownloadResult<Installed> place_files(const InstallPass& pass, const NeededFiles& needed);

} // namespace torvyn
