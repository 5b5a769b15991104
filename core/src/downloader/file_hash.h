#pragma once

#include <cstdint>
#include <string>

#include "base/units.h"
#include "downloader/transfer.h"
#include "platform/files.h"

namespace torvyn {

/// Files are read and written in blocks of this size, with a look at the control before each.
constexpr std::size_t BLOCK_BYTES = MIB;

/// The SHA-256 of the file's next `length` bytes, or of the rest when it ends sooner.
DownloadResult<std::string>
hash_next_bytes(File& file, std::uint64_t length, const TransferControl& control);

DownloadResult<std::string> hash_file(const Path& path, const TransferControl& control,
                                      FileSystem& files);

} // namespace torvyn
