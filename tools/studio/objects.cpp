/*
 * Puts bytes into the store under their SHA-256 digest, either a file as it is or a patch
 * compressed in memory. Both run through the same hasher first, because the digest decides the
 * path. Files are hashed in buffered pieces, while a patch needs its base, target and result in
 * memory together.
 */
#include "studio/objects.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <utility>

#include <zstd.h>

#include "base/digest.h"
#include "platform/files.h"

namespace torvyn::studio {
namespace {

constexpr int MIN_WINDOW_LOG = 10;
constexpr int MAX_WINDOW_LOG = 31;

/// Works out an object's size and digests from bytes that arrive in pieces.
class ObjectHasher {
public:
    // The chunk size must not be zero, since `add` and `finish` divide by it.
    explicit ObjectHasher(std::uint64_t chunk_size) : chunk_size_(chunk_size) {}

    void add(std::string_view bytes) {
        whole_.add(bytes);
        while (!bytes.empty()) {
            // Takes at most what the open chunk still lacks. With chunks of 100 bytes and 250
            // already added, a piece of 80 is split into 50, which ends the third chunk, and 30,
            // which open the fourth.
            const auto piece = bytes.substr(0, chunk_size_ - object_.size % chunk_size_);
            chunk_.add(piece);
            object_.size += piece.size();
            if (object_.size % chunk_size_ == 0) end_chunk();
            bytes.remove_prefix(piece.size());
        }
    }

    Object finish() && {
        if (object_.size % chunk_size_ != 0) end_chunk();
        // A single chunk would only repeat the whole digest, so a file of exactly one chunk lists
        // none either.
        if (object_.size <= chunk_size_) object_.chunks.clear();
        object_.sha256 = whole_.finish();
        return std::move(object_);
    }

private:
    void end_chunk() { object_.chunks.push_back(std::exchange(chunk_, Sha256()).finish()); }

    std::uint64_t chunk_size_;
    Sha256 whole_;
    Sha256 chunk_;
    Object object_;
};

IoResult<Object> hash_object(const Path& path, std::uint64_t chunk_size) {
    const auto file = TRY(system_files().open(path, OpenMode::Read));
    ObjectHasher hasher(chunk_size);
    std::array<char, 64 * KIB> buffer;
    while (const std::size_t count = TRY(file->read(buffer))) {
        hasher.add({buffer.data(), count});
    }
    return std::move(hasher).finish();
}

std::string compress(std::string_view base, std::string_view target) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(
        ZSTD_createCCtx(), ZSTD_freeCCtx);
    if (!base.empty()) {
        // The window must reach from the end of the target back to the start of the base.
        const int window_log = static_cast<int>(std::bit_width(base.size() + target.size()));
        // A base and target of 1 MiB each add up to 2^21 bytes, whose bit width is 22, so the
        // window of 4 MiB covers both.
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog,
                               std::clamp(window_log, MIN_WINDOW_LOG, MAX_WINDOW_LOG));
        ZSTD_CCtx_setParameter(context.get(), ZSTD_c_enableLongDistanceMatching, 1);
        // The prefix is referenced, not copied, and holds for the next compression only. Whoever
        // decompresses the patch must supply the same base.
        ZSTD_CCtx_refPrefix(context.get(), base.data(), base.size());
    }
    std::string patch(ZSTD_compressBound(target.size()), '\0');
    const std::size_t size = ZSTD_compress2(
        context.get(), patch.data(), patch.size(), target.data(), target.size());
    if (ZSTD_isError(size) != 0) stop_program(ZSTD_getErrorName(size));
    patch.resize(size);
    return patch;
}

} // namespace

IoResult<Object> store_file(const Store& store, const Path& source, std::uint64_t chunk_size) {
    FileSystem& files = system_files();
    Object object = TRY(hash_object(source, chunk_size));
    const Path path = store.object_path(object.sha256);
    if (!files.exists(path)) {
        const Path partial = get_partial_path(path);
        TRY(files.create_folders(path.parent_path()));
        // Copying under a partial name and moving afterwards means that an interrupted copy never
        // leaves an incomplete object at the final path, where the check above would take it as
        // stored.
        TRY(files.copy(source, partial));
        TRY(files.move(partial, path));
    }
    return object;
}

IoResult<Object> store_patch(const Store& store, std::string_view base, std::string_view target,
                             std::uint64_t chunk_size) {
    const std::string patch = compress(base, target);
    ObjectHasher hasher(chunk_size);
    hasher.add(patch);
    Object object = std::move(hasher).finish();
    TRY(write_whole(store.object_path(object.sha256), patch));
    return object;
}

} // namespace torvyn::studio
