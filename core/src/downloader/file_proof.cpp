#include "downloader/file_proof.h"

#include "downloader/file_hash.h"
#include "downloader/install_folder.h"

namespace torvyn {

bool is_same_file(const FileId& proved, const FileId& seen, Holding holding) {
    if (!proved.has_number() || seen != proved) return false;
    return holding == Holding::Held || proved.born != 0;
}

DownloadResult<bool> prove_bytes(File& file, std::string_view sha256,
                                 const TransferControl& control) {
    TRY(file.seek(0).map_error(map_io_error));
    Sha256 hash;
    TRY(add_rest_of_file(file, hash, control));
    return hash.finish() == sha256;
}

DownloadResult<std::unique_ptr<File>>
open_proven_object(const InstallPass& pass, std::string_view sha256) {
    FileSystem& files = pass.machine.files;
    const Path object = object_path(pass.folder, sha256);
    std::unique_ptr<File> opened;
    // Another program may hold the object for a moment, as it may a game file.
    const auto open_object = [&]() -> IoResult<void> {
        opened = TRY(files.open_plain(object, OpenMode::Read));
        return {};
    };
    if (const auto held = retry_while_locked(open_object, pass.machine); !held) {
        // A file of the launcher's own that stays locked or unreadable fails the run as it is.
        if (examine_own_file(object, files)) return fail(held.error());
        // What is gone, or has taken the object's name, is fetched again by the next run.
        TRY(remove_entry(object, files));
        return fail(DownloadError{DownloadError::Kind::Corrupt});
    }
    const FileId seen = TRY(opened->identify().map_error(map_io_error));
    const auto proven = pass.proven.find(sha256);
    if (proven && is_same_file(*proven, seen, Holding::Closed)) return opened;
    // Placing goes on whatever the player presses.
    if (!TRY(prove_bytes(*opened, sha256, TransferControl()))) {
        remove_object(object, files);
        return fail(DownloadError{DownloadError::Kind::Corrupt});
    }
    pass.proven.note(sha256, seen);
    return opened;
}

DownloadResult<std::optional<FileStatus>>
confirm_moved(const InstallPass& pass, File& held, const Path& target, std::string_view sha256) {
    FileSystem& files = pass.machine.files;
    const FileId moved = TRY(held.identify().map_error(map_io_error));
    const auto found = files.identify(target);
    if (found && is_same_file(moved, found->id, Holding::Held)) return found->status;
    // A link or a file with other names is never judged by what it leads to.
    if (const auto placed = files.open_plain(target, OpenMode::Read)) {
        if (TRY(prove_bytes(**placed, sha256, TransferControl()))) return std::nullopt;
    } else if (placed.error().kind != IoErrorKind::NotFound &&
               placed.error().kind != IoErrorKind::NotPlain) {
        return fail(map_io_error(placed.error()));
    }
    TRY(remove_entry(target, files));
    return fail(DownloadError{DownloadError::Kind::Corrupt});
}

} // namespace torvyn
