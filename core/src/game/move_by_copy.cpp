#include "game/move_by_copy.h"

#include <fmt/core.h>

namespace torvyn {
namespace {

constexpr int TEMPORARY_NAME_COUNT = 100;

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

Result<void> copy_tree(const Path& source, const Path& target, MoveControl& control,
                       FileSystem& files) {
    if (!files.examine_target(target)) {
        TRY(files.create_folder(target).map_error(&IoError::message));
    }
    for (const FolderEntry& entry : TRY(files.list(source).map_error(&IoError::message))) {
        if (control.cancel) return fail("cancelled");
        const Path path = source / entry.name;
        if (entry.status.kind == FileKind::Link) {
            return fail(fmt::format("{} is a link; links are not moved.", to_text(path)));
        }
        if (entry.status.kind == FileKind::Folder) {
            TRY(copy_tree(path, target / entry.name, control, files));
        } else if (const auto copied = files.copy(path, target / entry.name)) {
            control.copied += entry.status.size;
        } else {
            return fail(fmt::format("{}: {}", to_text(path), copied.error().message));
        }
    }
    return {};
}

Result<void> copy_into_place(const Path& source, const Path& temporary, const Path& target,
                             MoveControl& control, FileSystem& files) {
    TRY(copy_tree(source, temporary, control, files));
    if (control.cancel) return fail("cancelled");
    return files.move(temporary, target).map_error(&IoError::message);
}

} // namespace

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
    files.remove_tree(copied ? old_folder : temporary).ignore();
    if (copied) return {};
    if (control.cancel) return fail("Move cancelled. The game stays where it was.");
    return fail(fmt::format("The move failed and the game stays where it was: {}", copied.error()));
}

} // namespace torvyn
