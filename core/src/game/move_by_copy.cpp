/*
 * Moves a game folder by copying it. The copy grows in a temporary folder beside the target, is
 * renamed to the target once complete, and is then checked against the list of files and sizes
 * gathered on the way. Only after that check is the old folder deleted, so a failure or a cancel
 * before it leaves the source untouched.
 */
#include "game/move_by_copy.h"

#include <map>

#include <fmt/core.h>

namespace torvyn {
namespace {

constexpr int TEMPORARY_NAME_COUNT = 100;

// Tries ".moving", then ".moving-1" up to ".moving-99". A name already taken is skipped and not
// reused, so the copy starts in a folder made for it; any other error ends the search at once.
Result<Path> create_temporary_folder(const Path& target, FileSystem& files) {
    for (int number = 0; number < TEMPORARY_NAME_COUNT; ++number) {
        Path folder = with_suffix(
            target, number == 0 ? ".moving" : fmt::format(".moving-{}", number));
        const auto created = files.create_folder(folder);
        if (created) return folder;
        if (created.error().kind != IoErrorKind::AlreadyExists) {
            return fail(fmt::format("Cannot write to the new folder: {}", created.error().message));
        }
    }
    return fail("Cannot reserve a staging folder next to the new folder.");
}

/// The size of each file of a copy, by its path in the folder.
using FileSizes = std::map<Path, std::uint64_t>;

// One copy's state, passed down the recursion so that every level adds to the same list.
struct TreeCopy {
    MoveControl& control;
    FileSystem& files;
    FileSizes copied;
};

// `part` is the path below the root of the copy, empty at the top, and grows in step with `source`
// and `target`.
Result<void> copy_tree(TreeCopy& copy, const Path& source, const Path& target, const Path& part) {
    FileSystem& files = copy.files;
    // The top folder already exists, made when its name was reserved; those below it are created
    // here.
    if (!files.examine_target(target)) {
        TRY(files.create_folder(target).map_error(&IoError::message));
    }
    for (const FolderEntry& entry : TRY(files.list(source).map_error(&IoError::message))) {
        // Cancel is looked at between entries, so a file being copied is finished first.
        if (copy.control.cancel) return fail("cancelled");
        const Path path = source / entry.name;
        if (entry.status.kind == FileKind::Link) {
            return fail(fmt::format("{} is a link; links are not moved.", to_text(path)));
        }
        if (entry.status.kind == FileKind::Folder) {
            TRY(copy_tree(copy, path, target / entry.name, part / entry.name));
        } else if (const auto copied = files.copy(path, target / entry.name)) {
            // Progress moves on by whole files, using the size from the listing.
            copy.control.copied += entry.status.size;
            // The key leaves out the root: Data/a.pak gets the same key here as when the target is
            // listed later, so the two maps can be compared.
            copy.copied[part / entry.name] = entry.status.size;
        } else {
            return fail(fmt::format("{}: {}", to_text(path), copied.error().message));
        }
    }
    return {};
}

/// Adds the size of each file in and below the folder. False when anything but plain files and
/// folders is there, or a folder cannot be listed.
bool add_file_sizes(const Path& folder, const Path& part, FileSystem& files, FileSizes& sizes) {
    const auto entries = files.list(folder);
    if (!entries) return false;
    for (const FolderEntry& entry : *entries) {
        if (entry.status.kind == FileKind::Folder) {
            if (!add_file_sizes(folder / entry.name, part / entry.name, files, sizes)) return false;
        } else if (entry.status.kind == FileKind::File) {
            sizes[part / entry.name] = entry.status.size;
        } else {
            return false;
        }
    }
    return true;
}

// The maps must match exactly: a missing file, an extra one or a different size fails the check.
// Contents are not read again, and empty folders do not count.
bool holds_copy(const Path& folder, const TreeCopy& copy) {
    FileSizes sizes;
    return add_file_sizes(folder, {}, copy.files, sizes) && sizes == copy.copied;
}

/// A drive may lose what a folder held as it renames it, so the old folder goes only once the
/// new one is seen to hold what was copied.
Result<void> copy_into_place(const Path& source, const Path& temporary, const Path& target,
                             MoveControl& control, FileSystem& files) {
    TreeCopy copy{.control = control, .files = files};
    TRY(copy_tree(copy, source, temporary, {}));
    // Catches a cancel that came during the last file. After the rename below, a cancel no longer
    // stops the move.
    if (control.cancel) return fail("cancelled");
    // The temporary folder has the target's parent, so this is a rename in place and not another
    // copy.
    TRY(files.move(temporary, target).map_error(&IoError::message));
    if (holds_copy(target, copy)) return {};
    files.remove_tree(target).ignore();
    return fail(fmt::format("{} does not hold what was copied.", to_text(target)));
}

} // namespace

// Links add nothing to the sum, and one folder that cannot be listed fails the whole count.
Result<std::uint64_t> folder_size(const Path& folder, FileSystem& files) {
    std::uint64_t size = 0;
    for (const FolderEntry& entry : TRY(files.list(folder).map_error(&IoError::message))) {
        if (entry.status.kind == FileKind::File) size += entry.status.size;
        if (entry.status.kind == FileKind::Folder) {
            size += TRY(folder_size(folder / entry.name, files));
        }
    }
    return size;
}

Result<void> move_game_by_copy(const Path& old_folder, const Path& target, MoveControl& control,
                               FileSystem& files) {
    const Path temporary = TRY(create_temporary_folder(target, files));
    const auto copied = copy_into_place(old_folder, temporary, target, control, files);
    // Deletes whichever folder is no longer wanted. A failed deletion does not change the result,
    // so leftovers may stay on the drive.
    files.remove_tree(copied ? old_folder : temporary).ignore();
    if (copied) return {};
    // The flag picks the message, so the bare "cancelled" from the copy is not shown.
    if (control.cancel) return fail("Move cancelled. The game stays where it was.");
    return fail(fmt::format("The move failed and the game stays where it was: {}", copied.error()));
}

} // namespace torvyn
