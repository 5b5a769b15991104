/*
 * Decides which patch, if any, can stand in for a whole download of a file. The hash of the
 * installed base comes from the record or from reading the file, and a delta qualifies only when
 * it starts from that hash. The size estimate makes the same choice from the record without
 * touching the disk.
 */
#include "downloader/patch_choice.h"

#include <algorithm>
#include <unordered_set>

#include "downloader/file_hash.h"
#include "downloader/install_folder.h"
#include "manifest/paths.h"

namespace torvyn {
namespace {

constexpr std::uint64_t MAX_BASE_BYTES = 2 * GIB;

bool is_delta(const Patch& patch) {
    return patch.from.has_value();
}

} // namespace

std::optional<FileStatus> examine_base(const Path& path, FileSystem& files) {
    const auto status = examine_plain_file(path, files);
    return status && status->size <= MAX_BASE_BYTES ? status : std::nullopt;
}

DownloadResult<BaseHash>
base_file_hash(const InstallPass& pass, const FileEntry& file, const InstalledIndex& index) {
    if (std::ranges::none_of(file.patches, is_delta)) return BaseHash();
    const Path target = TRY(locate_game_file(pass.folder, file.path));
    const auto status = examine_base(target, pass.machine.files);
    if (!status) return BaseHash();
    // The whole file is read and hashed only when the record cannot vouch for it as it stands now.
    if (BaseHash recorded = index.vouch_for(file.path, *status)) return recorded;
    return BaseHash(TRY(hash_file(target, pass.control, pass.machine.files)));
}

bool is_usable_patch(const FileEntry& file, const BaseHash& base, const Patch& patch) {
    // Without a base no delta matches, but a patch that needs none still can. A patch as large as
    // the file gains nothing.
    return patch.size < file.size && (!is_delta(patch) || patch.from == base);
}

const Patch* choose_patch(const FileEntry& file, const BaseHash& base) {
    const Patch* choice = nullptr;
    for (const Patch& patch : file.patches) {
        if (!is_usable_patch(file, base, patch)) continue;
        if (choice == nullptr || patch.size < choice->size) choice = &patch;
    }
    return choice;
}

std::uint64_t estimate_download_size(const Installed& installed, const Manifest& manifest) {
    const auto rows = index_by_path_key(installed.files);
    std::unordered_set<std::string_view> counted;
    std::uint64_t estimate = 0;
    for (const FileEntry& file : manifest.files) {
        const auto row = rows.find(make_path_key(file.path));
        const BaseHash base = row == rows.end() ? BaseHash() : row->second->sha256;
        // Files with the same content are downloaded once, so only the first counts. An unchanged
        // file is skipped before its hash is noted, so another path that needs the same content is
        // still counted.
        if (base == file.sha256 || !counted.insert(file.sha256).second) continue;
        const Patch* patch = choose_patch(file, base);
        estimate += patch != nullptr ? patch->size : file.size;
    }
    return estimate;
}

} // namespace torvyn
