#include "downloader/file_hash.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "base/digest.h"

namespace torvyn {

DownloadResult<std::string>
hash_next_bytes(File& file, std::uint64_t length, const TransferControl& control) {
    // Clearing the buffer would cost a small file more than hashing it.
    const auto buffer = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    Sha256 hash;
    while (length > 0) {
        TRY(control.check());
        const std::span block(buffer.get(), std::min<std::uint64_t>(length, BLOCK_BYTES));
        const std::size_t count = TRY(file.read(block).map_error(map_io_error));
        if (count == 0) break;
        hash.add({block.data(), count});
        length -= count;
    }
    return hash.finish();
}

DownloadResult<std::string> hash_file(const Path& path, const TransferControl& control,
                                      FileSystem& files) {
    const auto file = TRY(files.open(path, OpenMode::Read).map_error(map_io_error));
    return hash_next_bytes(*file, std::numeric_limits<std::uint64_t>::max(), control);
}

} // namespace torvyn
