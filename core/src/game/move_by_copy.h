#pragma once

#include "game/move.h"

namespace torvyn {

/// The bytes of the plain files in and below the folder.
Result<std::uint64_t> folder_size(const Path& folder, FileSystem& files);

/// Copies the game to a temporary folder beside the target, renames that into place, and only then
/// deletes the old folder.
Result<void> move_game_by_copy(const Path& old_folder, const Path& target, MoveControl& control,
                               FileSystem& files);

} // namespace torvyn
