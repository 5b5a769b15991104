#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/units.h"
#include "downloader/install_record.h"
#include "manifest/manifest.h"

namespace torvyn {

/// A delta needs its whole base in memory, so a larger file is never one.
constexpr std::uint64_t MAX_BASE_BYTES = 2 * GIB;

/// The SHA-256 of the installed file that a delta would start from; none when there is no such
/// file.
using BaseHash = std::optional<std::string>;

/// None, without a look at the disk, for a file that has no delta.
DownloadResult<BaseHash>
base_file_hash(const Path& install_folder, const FileEntry& file, const InstalledIndex& index,
               const TransferControl& control, FileSystem& files);

bool is_usable_patch(const FileEntry& file, const BaseHash& base, const Patch& patch);

/// The file's smallest usable patch, the earliest among equals; null when it has none.
const Patch* choose_patch(const FileEntry& file, const BaseHash& base);

/// The bytes that an update to the manifest would download, going by the record alone. It takes
/// time in proportion to the number of files.
std::uint64_t estimate_download_size(const Installed& installed, const Manifest& manifest);

} // namespace torvyn
