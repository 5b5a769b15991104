#include "downloader/patch_decoder.h"

#include <future>
#include <memory>

#include <zstd.h>

#include "base/digest.h"
#include "downloader/file_hash.h"
#include "downloader/install_folder.h"

namespace torvyn {
namespace {

/// A delta refers back as far as its base is long, which may be 2 GiB.
constexpr int MAX_WINDOW_LOG = 31;

using Decoder = std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)>;

bool has_failed(std::size_t answer) {
    return ZSTD_isError(answer) != 0;
}

/// Null on a failure. The base must outlive the decoder.
Decoder make_decoder(std::string_view base) {
    Decoder decoder(ZSTD_createDCtx(), ZSTD_freeDCtx);
    if (!decoder ||
        has_failed(ZSTD_DCtx_setParameter(decoder.get(), ZSTD_d_windowLogMax, MAX_WINDOW_LOG)) ||
        has_failed(ZSTD_DCtx_refPrefix(decoder.get(), base.data(), base.size()))) {
        decoder.reset();
    }
    return decoder;
}

/// The rebuilt file. Each block is hashed and written on threads of their own while the decoder
/// fills the next.
class Output {
public:
    explicit Output(std::unique_ptr<File> file) : file_(std::move(file)) {}

    ZSTD_outBuffer next_block() { return {.dst = filling_.get(), .size = BLOCK_BYTES}; }

    /// Takes the first bytes of `next_block`.
    DownloadResult<void> add(std::size_t count) {
        TRY(settle());
        std::swap(filling_, draining_);
        size_ += count;
        const std::string_view bytes(draining_.get(), count);
        // A block that is not full is mostly the last one, with nothing left to run beside it.
        const auto policy = count == BLOCK_BYTES ? std::launch::async : std::launch::deferred;
        hashing_ = std::async(policy, [this, bytes] { hash_.add(bytes); });
        writing_ = std::async(policy, [this, bytes] { return file_->write(bytes); });
        return {};
    }

    std::uint64_t size() const { return size_; }

    /// The SHA-256 of all that was added, once it is written.
    DownloadResult<std::string> finish() {
        TRY(settle());
        return hash_.finish();
    }

    DownloadResult<FileId> identify() const { return file_->identify().map_error(map_io_error); }

private:
    DownloadResult<void> settle() {
        if (!writing_.valid()) return {};
        hashing_.get();
        return writing_.get().map_error(map_io_error);
    }

    std::unique_ptr<File> file_;
    Sha256 hash_;
    std::uint64_t size_ = 0;
    std::unique_ptr<char[]> filling_ = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    std::unique_ptr<char[]> draining_ = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    // Last, so that the threads have ended before anything that they use goes.
    std::future<void> hashing_;
    std::future<IoResult<void>> writing_;
};

/// False for a stream that is broken, ends within a frame, or gives more than `max_size` bytes.
DownloadResult<bool> decode_stream(ZSTD_DCtx& decoder, File& patch, Output& output,
                                   std::uint64_t max_size, const TransferControl& control) {
    const auto buffer = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    ZSTD_inBuffer input{.src = buffer.get()};
    bool frame_complete = false;
    bool holds_more = false;
    while (true) {
        TRY(control.check());
        if (input.pos == input.size && !holds_more) {
            input.pos = 0;
            input.size = TRY(patch.read({buffer.get(), BLOCK_BYTES}).map_error(map_io_error));
            if (input.size == 0) return frame_complete;
        }
        ZSTD_outBuffer block = output.next_block();
        const std::size_t answer = ZSTD_decompressStream(&decoder, &block, &input);
        if (has_failed(answer) || block.pos > max_size - output.size()) return false;
        TRY(output.add(block.pos));
        frame_complete = answer == 0;
        // The decoder may have taken all of its input and still have bytes to give.
        holds_more = !frame_complete && block.pos == block.size;
    }
}

} // namespace

DownloadResult<std::optional<FileId>>
decode_patch(const InstallPass& pass, std::string_view base, const Path& patch_object,
             const Path& output, const FileEntry& file) {
    FileSystem& files = pass.machine.files;
    const Decoder decoder = make_decoder(base);
    if (!decoder) return std::nullopt;
    const auto patch = TRY(open_own_file(patch_object, OpenMode::Read, files));
    Output rebuilt(TRY(open_own_file(output, OpenMode::Replace, files)));
    if (!TRY(decode_stream(*decoder, *patch, rebuilt, file.size, pass.control))) {
        return std::nullopt;
    }
    if (TRY(rebuilt.finish()) != file.sha256 || rebuilt.size() != file.size) return std::nullopt;
    return TRY(rebuilt.identify());
}

} // namespace torvyn
