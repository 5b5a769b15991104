#include "downloader/place.h"

#include <unordered_map>
#include <unordered_set>

#include "base/digest.h"
#include "base/text.h"
#include "downloader/file_hash.h"
#include "downloader/install_folder.h"
#include "downloader/leftovers.h"
#include "platform/process.h"

namespace torvyn {
namespace {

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
DownloadResult<Path> prepare_target(const InstallPass& pass, const FileEntry& file) {
    Path target = TRY(locate_game_file(pass.folder, file.path));
    TRY(ensure_plain_folders(pass.folder, target.parent_path(), pass.machine.files));
    const auto kind = pass.machine.files.find_kind(target);
    if (kind && !is_any_file(*kind)) return fail(make_io_error("unexpected entry at target"));
    return target;
}

/// The file that this pass proved under the object's name; what stands there is judged once it is
/// placed. An object that the pass has not seen, as when placing runs on its own, is proved here.
DownloadResult<FileId> find_proven_object(const InstallPass& pass, const FileEntry& file) {
    if (const auto proven = pass.proven.find(file.sha256)) return *proven;
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, file.sha256);
    const auto opened = TRY(open_own_file(object, OpenMode::Read, files));
    const FileId hashed = TRY(opened->identify().map_error(map_io_error));
    Sha256 hash;
    TRY(add_rest_of_file(*opened, hash, TransferControl()));
    if (hash.finish() != file.sha256) {
        remove_object(object, files);
        return fail(DownloadError{DownloadError::Kind::Corrupt});
    }
    pass.proven.note(file.sha256, hashed);
    return hashed;
}

/// Moves by name can move only what has the name: a link or another file that took it just before
/// is removed as it is from the game folder, never followed, and the next run fetches the file.
DownloadResult<void> confirm_placed(const InstallPass& pass, const Path& target,
                                    const FileId& placed) {
    FileSystem& files = pass.machine.files;
    const auto found = files.identify(target);
    if (found && *found == placed) return {};
    // Another file is wrong, and so are nothing and a link that shows no identity of its own.
    const bool is_wrong = found || found.error().kind == IoErrorKind::NotFound ||
                          found.error().kind == IoErrorKind::NotPlain;
    if (!is_wrong) return fail(map_io_error(found.error()));
    TRY(remove_entry(target, files));
    return fail(DownloadError{DownloadError::Kind::Corrupt});
}

/// Copies the proved object into a staged copy of the launcher's own, and gives its identity.
DownloadResult<FileId> make_copy(const InstallPass& pass, const Path& object, const FileId& proven,
                                 const Path& copy) {
    FileSystem& files = pass.machine.files;
    // Another program may hold the object for a moment, as it may a game file.
    std::unique_ptr<File> source;
    const auto open_source = [&]() -> IoResult<void> {
        source = TRY(files.open_plain(object, OpenMode::Read));
        return {};
    };
    TRY(retry_while_locked(open_source, pass.machine));
    if (TRY(source->identify().map_error(map_io_error)) != proven) {
        remove_object(object, files);
        return fail(DownloadError{DownloadError::Kind::Corrupt});
    }
    const auto target = TRY(open_own_file(copy, OpenMode::Replace, files));
    const auto buffer = std::make_unique_for_overwrite<char[]>(BLOCK_BYTES);
    while (const std::size_t count = TRY(
               source->read({buffer.get(), BLOCK_BYTES}).map_error(map_io_error))) {
        TRY(target->write({buffer.get(), count}).map_error(map_io_error));
    }
    return target->identify().map_error(map_io_error);
}

/// Files with the same content share one object: its last user gets it, the others a copy. A
/// copy is made in staging and then takes the target's place as the object would, so that nothing
/// is written into a game file, which may have other names, and no half-made copy stands at its
/// name.
DownloadResult<void> place_file(const InstallPass& pass, const FileEntry& file, bool is_last_user) {
    FileSystem& files = pass.machine.files;
    const Path target = TRY(prepare_target(pass, file));
    const Path object = object_path(pass.folder, file.sha256);
    const FileId proven = TRY(find_proven_object(pass, file));
    if (is_last_user) {
        TRY(move_replacing(object, target, pass.machine));
        TRY(confirm_placed(pass, target, proven));
        files.remove_file(sidecar_path(object)).ignore();
        return {};
    }
    const Path copy = with_suffix(object, ".copy");
    const FileId copied = TRY(make_copy(pass, object, proven, copy));
    TRY(move_replacing(copy, target, pass.machine));
    return confirm_placed(pass, target, copied);
}

DownloadResult<void> place_needed_files(const InstallPass& pass, const NeededFiles& needed) {
    std::unordered_map<std::string_view, const FileEntry*> last_users;
    for (const FileEntry* file : needed) {
        last_users[file->sha256] = file;
    }
    for (std::size_t placed = 0; const FileEntry* file : needed) {
        pass.report(count_items(TransferPhase::Placing, placed++, needed.size()));
        TRY(place_file(pass, *file, last_users[file->sha256] == file));
    }
    return {};
}

/// Every file passes through here, so also one that an interrupted run placed gets its mark.
DownloadResult<InstalledFile> finish_file(const InstallPass& pass, const FileEntry& file) {
    FileSystem& files = pass.machine.files;
    const Path target = TRY(locate_game_file(pass.folder, file.path));
    const FileStatus status = TRY(files.examine_target(target).map_error(map_io_error));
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

DownloadResult<Installed> record_release(const InstallPass& pass) {
    const Manifest& manifest = pass.manifest;
    Installed record{
        .version = manifest.version,
        .build = manifest.build,
        .launch = manifest.launch,
        .arguments = manifest.arguments,
        .complete = true,
    };
    for (const FileEntry& file : manifest.files) {
        record.files.push_back(TRY(finish_file(pass, file)));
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
    TRY(place_needed_files(pass, needed));
    leftovers.remove_stale_files();
    leftovers.remove_unlisted_packages();

    Installed record = TRY(record_release(pass));
    remove_staging(pass.folder, files);
    return record;
}

} // namespace torvyn
