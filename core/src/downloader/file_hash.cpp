#include "downloader/file_hash.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace torvyn {

DownloadResult<std::uint64_t>
read_next_bytes(File& file, std::uint64_t length, const TransferControl& control,
                const std::function<void(std::string_view)>& take) {
    // Clearing the buffer would cost a small file more than hashing it.
    const auto buffer = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    std::uint64_t total = 0;
    while (total < length) {
        TRY(control.check());
        const std::span block(buffer.get(), std::min<std::uint64_t>(length - total, BLOCK_BYTES));
        const std::size_t count = TRY(file.read(block).map_error(map_io_error));
        if (count == 0) break;
        take({block.data(), count});
        total += count;
    }
    return total;
}

DownloadResult<void> add_rest_of_file(File& file, Sha256& hash, const TransferControl& control) {
    TRY(read_next_bytes(file, std::numeric_limits<std::uint64_t>::max(), control,
                        [&](std::string_view bytes) { hash.add(bytes); }));
    return {};
}

DownloadResult<std::string> hash_file(const Path& path, const TransferControl& control,
                                      FileSystem& files) {
    const auto file = TRY(files.open(path, OpenMode::Read).map_error(map_io_error));
    Sha256 hash;
    TRY(add_rest_of_file(*file, hash, control));
    return hash.finish();
}

} // namespace torvyn
