#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "downloader/install_pass.h"
#include "downloader/install_record.h"

namespace torvyn {

/// None unless the path is a plain file of at most 2 GiB: a delta needs its whole base in memory.
std::optional<FileStatus> examine_base(const Path& path, FileSystem& files);

/// The SHA-256 of the installed file that a delta would start from, if there is one.
using BaseHash = std::optional<std::string>;

/// None, without a look at the disk, for a file that has no delta.
DownloadResult<BaseHash>
base_file_hash(const InstallPass& pass, const FileEntry& file, const InstalledIndex& index);

bool is_usable_patch(const FileEntry& file, const BaseHash& base, const Patch& patch);

/// The file's smallest usable patch, the earliest among equals; null when it has none.
const Patch* choose_patch(const FileEntry& file, const BaseHash& base);

/// The bytes that an update to the manifest would download, going by the record alone. It takes
/// time in proportion to the number of files.
std::uint64_t estimate_download_size(const Installed& installed, const Manifest& manifest);

} // namespace torvyn
