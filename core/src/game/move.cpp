/*
 * Moves an install folder by renaming it, and falls back to a copy when the rename fails. Both
 * paths are resolved before they are compared, so that two spellings of one folder are seen as the
 * same. The checks on the target run before anything in the old folder is touched, and free space
 * matters only for the copy.
 */
#include "game/move.h"

#include <fmt/core.h>

#include "base/contain.h"
#include "game/move_by_copy.h"

namespace torvyn {
namespace {

// The link check has to come before resolving, which would follow the link and hide it.
Result<Path> resolve_old_folder(const Path& folder, FileSystem& files) {
    const auto kind = files.find_kind(folder);
    if (kind == FileKind::Link) {
        return fail("The installed game folder is a link. Move it by hand.");
    }
    auto resolved = files.resolve(folder);
    if (kind == FileKind::Folder && resolved) return std::move(*resolved);
    return fail("The installed game folder was not found.");
}

/// Creates the new folder's parent on the way.
Result<Path> resolve_target(const Path& folder, FileSystem& files) {
    if (files.find_kind(folder) == FileKind::Link) {
        return fail("The new folder is a link. Choose a normal folder.");
    }
    if (!folder.has_relative_path()) {
        return fail("Choose a folder inside a drive, not the drive itself.");
    }
    // The parent must exist before it can be resolved; the target itself need not.
    TRY(files.create_folders(folder.parent_path())
            .map_error(explain_as("Cannot create the new folder: {}")));
    const Path parent = TRY(files.resolve(folder.parent_path()).map_error(&IoError::message));
    if (folder.filename() == "..") return fail("Invalid folder.");

    // An existing folder may spell its name in other letter case, which only resolving shows.
    const Path target = parent / folder.filename();
    // A target that does not exist yet cannot be resolved, so the joined path is used.
    return files.resolve(target).value_or(target);
}

/// A file counts too, because Windows would let the renamed folder replace it.
bool is_occupied(const Path& target, FileSystem& files) {
    // A missing target cannot be listed and is no file, so it counts as free.
    const auto entries = files.list(target);
    return entries ? !entries->empty() : files.is_file(target);
}

Result<void> check_free_space(const Path& folder, std::uint64_t game_size, FileSystem& files) {
    const std::uint64_t needed = game_size + MOVE_RESERVE;
    const auto space = get_disk_free_space(folder, files);
    // When the free space cannot be read, the move goes ahead and a full drive shows up as a copy
    // error.
    if (!space || space->free >= needed) return {};
    // Rounds up, so the figure is never too low: a game of 10 GiB needs 10.5 with the reserve and
    // is shown as 11.
    return fail(fmt::format("Not enough space: the game needs {} GB.", (needed + GIB - 1) / GIB));
}

} // namespace

Result<void> move_game(const Path& old_folder, const Path& new_folder, MoveControl& control,
                       FileSystem& files) {
    const Path source = TRY(resolve_old_folder(drop_final_separator(old_folder), files));
    const Path target = TRY(resolve_target(drop_final_separator(new_folder), files));
    if (target == source) return {};
    if (is_within(target, source) || is_within(source, target)) {
        return fail("Choose a folder outside the current install.");
    }
    if (is_occupied(target, files)) {
        return fail(
            fmt::format("{} already has files in it. Choose an empty folder.", to_text(target)));
    }

    // Clears an empty target out of the way of the rename. If it cannot be removed, the move below
    // decides.
    files.remove_empty_folder(target).ignore();
    if (files.move(source, target)) return {};

    // Set only once the rename has failed, which is how a watcher of the control tells a copy from
    // a rename.
    control.total = TRY(folder_size(source, files));
    TRY(check_free_space(target.parent_path(), control.total, files));
    return move_game_by_copy(source, target, control, files);
}

MovePlan run_move_game_task(MovePlan plan, MoveControl& control, FileSystem& files) {
    const auto moved = contain_exceptions(
        [&] { return move_game(plan.old_folder, plan.new_folder, control, files); },
        fail("The move stopped unexpectedly. The game stays where it was."));
    plan.error = moved ? std::nullopt : std::optional(moved.error());
    return plan;
}

} // namespace torvyn
