#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/digest.h"
#include "base/units.h"
#include "downloader/transfer.h"
#include "platform/files.h"

namespace torvyn {

/// Files are read and written in blocks of this size, with a look at the control before each.
constexpr std::size_t BLOCK_BYTES = MIB;

/// Hands the file's next `length` bytes, or the rest when it ends sooner, to `take` block by block,
/// and gives how many there were.
DownloadResult<std::uint64_t>
read_next_bytes(File& file, std::uint64_t length, const TransferControl& control,
                const std::function<void(std::string_view)>& take);

/// Adds the rest of the file to the hash.
DownloadResult<void> add_rest_of_file(File& file, Sha256& hash, const TransferControl& control);

DownloadResult<std::string> hash_file(const Path& path, const TransferControl& control,
                                      FileSystem& files);

} // namespace torvyn
