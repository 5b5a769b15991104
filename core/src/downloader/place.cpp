#include "downloader/place.h"

#include <unordered_map>
#include <unordered_set>

#include "base/digest.h"
#include "base/text.h"
#include "downloader/file_hash.h"
#include "downloader/file_proof.h"
#include "downloader/folder_listings.h"
#include "downloader/install_folder.h"
#include "downloader/leftovers.h"
#include "platform/process.h"

namespace torvyn {
namespace {

/// What placing saw of each file as it confirmed it in place, for the record to take as it is.
using PlacedFiles = std::unordered_map<const FileEntry*, FileStatus>;

/// The old rows stay and the release's join them, so that a run after an interruption knows what
/// may stand in the folder, and deletes what its own release does not list.
void add_release_rows(Installed& unfinished, const Manifest& manifest) {
    std::unordered_set<std::string> keys;
    for (const InstalledFile& row : unfinished.files) {
        keys.insert(make_path_key(row.path));
    }
    for (const FileEntry& file : manifest.files) {
        if (!keys.insert(make_path_key(file.path)).second) continue;
        unfinished.files.push_back({.path = file.path, .size = file.size, .sha256 = file.sha256});
    }
}

/// Makes the folders above the file's place, and refuses a place that holds anything but a file.
/// The folders are looked at for every file, since a link in the place of one would lead the move
/// outside; the place itself only when its folder's listing may hold it.
DownloadResult<Path> prepare_target(const InstallPass& pass, const FileEntry& file,
                                    FolderListings& listings) {
    Path target = TRY(locate_game_file(pass.folder, file.path));
    TRY(ensure_plain_folders(pass.folder, target.parent_path(), pass.machine.files));
    if (!listings.may_hold(target)) return target;
    const auto kind = pass.machine.files.find_kind(target);
    if (kind && !is_any_file(*kind)) return fail(make_io_error("unexpected entry at target"));
    return target;
}

/// Copies the proved object into a staged copy of the launcher's own, which stays open until its
/// placing is confirmed: a file made afresh under its name could otherwise take its identity.
DownloadResult<std::unique_ptr<File>>
make_copy(const InstallPass& pass, File& object, const Path& copy) {
    auto target = TRY(open_own_file(copy, OpenMode::Replace, pass.machine.files));
    TRY(object.seek(0).map_error(map_io_error));
    const auto buffer = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    while (const std::size_t count = TRY(
               object.read({buffer.get(), BLOCK_BYTES}).map_error(map_io_error))) {
        TRY(target->write({buffer.get(), count}).map_error(map_io_error));
    }
    return target;
}

/// Moves by name can move only what has the name, so the staged file stays open across its move:
/// whatever has taken its name just before is judged by its bytes in the game folder, and a staged
/// file that is gone proves nothing.
DownloadResult<std::optional<FileStatus>>
move_held(const InstallPass& pass, File& held, const Path& staged, const Path& target,
          std::string_view sha256) {
    const auto moved = move_replacing(staged, target, pass.machine);
    if (!moved && !pass.machine.files.exists(staged))
        return fail(DownloadError{DownloadError::Kind::Corrupt});
    TRY(moved);
    return confirm_moved(pass, held, target, sha256);
}

/// Files with the same content share one object: its last user gets it, the others a copy. A
/// copy is made in staging and then takes the target's place as the object would, so that nothing
/// is written into a game file, which may have other names, and no half-made copy stands at its
/// name.
DownloadResult<std::optional<FileStatus>> place_file(const InstallPass& pass, const FileEntry& file,
                                                     bool is_last_user, FolderListings& listings) {
    const Path target = TRY(prepare_target(pass, file, listings));
    const Path object = object_path(pass.folder, file.sha256);
    const auto proven = TRY(open_proven_object(pass, file.sha256));
    if (is_last_user) {
        const auto placed = TRY(move_held(pass, *proven, object, target, file.sha256));
        // Only an object that came in chunks has a list of them.
        if (file.size > pass.manifest.chunk_size) {
            pass.machine.files.remove_file(sidecar_path(object)).ignore();
        }
        return placed;
    }
    const Path copy = with_suffix(object, ".copy");
    const auto copied = TRY(make_copy(pass, *proven, copy));
    return move_held(pass, *copied, copy, target, file.sha256);
}

DownloadResult<PlacedFiles> place_needed_files(const InstallPass& pass, const NeededFiles& needed) {
    std::unordered_map<std::string_view, const FileEntry*> last_users;
    for (const FileEntry* file : needed) {
        last_users[file->sha256] = file;
    }
    FolderListings listings(pass.machine.files);
    PlacedFiles placed;
    for (std::size_t done = 0; const FileEntry* file : needed) {
        pass.report(count_items(TransferPhase::Placing, done++, needed.size()));
        const auto seen = TRY(place_file(pass, *file, last_users[file->sha256] == file, listings));
        if (seen) placed.emplace(file, *seen);
    }
    return placed;
}

/// Every file passes through here, so also one that an interrupted run placed gets its mark. One
/// that this run placed is recorded as it was seen in place, and a change after that is the next
/// check's to find.
DownloadResult<InstalledFile>
finish_file(const InstallPass& pass, const FileEntry& file, const PlacedFiles& placed) {
    FileSystem& files = pass.machine.files;
    const Path target = TRY(locate_game_file(pass.folder, file.path));
    const auto seen = placed.find(&file);
    const FileStatus status = seen != placed.end()
                                  ? seen->second
                                  : TRY(files.examine_target(target).map_error(map_io_error));
    if (status.size != file.size) return fail(DownloadError{DownloadError::Kind::Corrupt});
    if (file.executable || equals_ignoring_ascii_case(file.path, pass.manifest.launch)) {
        TRY(files.make_executable(target).map_error(map_io_error));
    }
    return InstalledFile{
        .path = file.path,
        .size = file.size,
        .sha256 = file.sha256,
        .modified = status.modified,
    };
}

DownloadResult<Installed> record_release(const InstallPass& pass, const PlacedFiles& placed) {
    const Manifest& manifest = pass.manifest;
    Installed record{
        .version = manifest.version,
        .build = manifest.build,
        .launch = manifest.launch,
        .arguments = manifest.arguments,
        .complete = true,
    };
    for (const FileEntry& file : manifest.files) {
        record.files.push_back(TRY(finish_file(pass, file, placed)));
    }
    TRY(write_installed(pass.folder, record, pass.machine));
    return record;
}

} // namespace

DownloadResult<Installed> place_files(const InstallPass& pass, const NeededFiles& needed) {
    FileSystem& files = pass.machine.files;
    if (is_process_running_in(pass.folder)) return fail(make_io_error("game running"));
    TRY(ensure_install_folder(pass.folder, files));

    Installed unfinished = read_installed(pass.folder, files).value_or(Installed());
    unfinished.complete = false;
    add_release_rows(unfinished, pass.manifest);
    TRY(write_installed(pass.folder, unfinished, pass.machine));

    const Leftovers leftovers(pass, unfinished);
    leftovers.clear_the_way();
    const PlacedFiles placed = TRY(place_needed_files(pass, needed));
    leftovers.remove_stale_files();
    leftovers.remove_unlisted_packages();

    Installed record = TRY(record_release(pass, placed));
    remove_staging(pass.folder, files);
    return record;
}

} // namespace torvyn
