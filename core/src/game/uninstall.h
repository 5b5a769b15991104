#pragma once

#include <string_view>

#include "downloader/download_error.h"
#include "platform/files.h"

namespace torvyn {

/// Deletes the install folder, provided that it bears the game's folder name and holds an install
/// record. The record goes last, so that a removal that fails can be tried again.
DownloadResult<void> uninstall_game(const Path& install_folder, std::string_view folder_name,
                                    FileSystem& files = system_files());

} // namespace torvyn
