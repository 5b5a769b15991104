#include "downloader/patch.h"

#include <algorithm>
#include <future>
#include <memory>
#include <new>

#include "base/digest.h"
#include "downloader/file_hash.h"
#include "downloader/install_folder.h"
#include "downloader/patch_choice.h"
#include "downloader/patch_decoder.h"

namespace torvyn {
namespace {

/// The installed file that a delta starts from.
struct Base {
    std::unique_ptr<char[]> memory;
    std::size_t size = 0;

    std::string_view bytes() const { return {memory.get(), size}; }
};

/// None when the file is no base, cannot be read or does not fit in memory, or the run is stopped.
std::optional<Base> load_base(const InstallPass& pass, const Path& path) {
    const auto status = examine_base(path, pass.machine.files);
    if (!status) return std::nullopt;
    const auto file = pass.machine.files.open(path, OpenMode::Read);
    Base base{.memory = std::unique_ptr<char[]>(new (std::nothrow) char[status->size])};
    if (!file || !base.memory) return std::nullopt;

    while (base.size < status->size) {
        const std::size_t wanted = std::min(BLOCK_BYTES, status->size - base.size);
        const auto count = (*file)->read({base.memory.get() + base.size, wanted});
        if (count.value_or(0) == 0 || pass.control.is_stopped()) return std::nullopt;
        base.size += *count;
    }
    return base;
}

bool has_digest(std::string_view bytes, std::string_view sha256, const TransferControl& control) {
    Sha256 hash;
    for (std::size_t at = 0; at < bytes.size() && !control.is_stopped(); at += BLOCK_BYTES) {
        hash.add(bytes.substr(at, BLOCK_BYTES));
    }
    return hash.finish() == sha256;
}

/// The base is proved again, since the record cannot see a change that kept the file's size and
/// time. The proof runs beside the decoding, whose result counts only when it holds.
DownloadResult<std::optional<FileId>>
decode_delta(const InstallPass& pass, const FileEntry& file, std::string_view from,
             const Path& object, const Path& output) {
    const auto base = load_base(pass, TRY(locate_game_file(pass.folder, file.path)));
    if (!base) return std::nullopt;
    auto proof = std::async(
        std::launch::async, has_digest, base->bytes(), from, std::cref(pass.control));
    auto decoded = decode_patch(pass, base->bytes(), object, output, file);
    if (!proof.get()) return std::nullopt;
    return decoded;
}

} // namespace

DownloadResult<bool> apply_patch(const InstallPass& pass, const FileEntry& file,
                                 const Patch& patch) {
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, patch.sha256);
    const Path rebuilt = object_path(pass.folder, file.sha256);
    const Path output = get_partial_path(rebuilt);

    const auto made = TRY(patch.from ? decode_delta(pass, file, *patch.from, object, output)
                                     : decode_patch(pass, {}, object, output, file));
    // Work that was cut short says nothing about the patch, which the next run can still use.
    TRY(pass.control.check());
    if (!made) {
        remove_object(object, files);
        files.remove_file(output).ignore();
        return false;
    }
    // The patch goes only once the file it made has its name, so that a run that ends in between
    // leaves one of the two for the next.
    TRY(discard_foreign_entry(rebuilt, files));
    TRY(move_replacing(output, rebuilt, pass.machine, pass.control));
    pass.proven.note(file.sha256, *made);
    remove_object(object, files);
    return true;
}

} // namespace torvyn
