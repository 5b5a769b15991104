#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "base/units.h"
#include "platform/files.h"

namespace torvyn {

/// The free space that a move by copy demands beyond the size of the game.
constexpr std::uint64_t MOVE_RESERVE = 512 * MIB;

/// The input and the result of a move.
struct MovePlan {
    /// The folder that the player picked.
    Path new_parent;
    Path old_folder;
    Path new_folder;
    /// In the result, why the move failed. It is fit to be shown.
    std::optional<std::string> error;
    /// The move takes the game back to where it was before.
    bool undo = false;
};

/// Shared between a move and the main thread.
struct MoveControl {
    std::atomic<std::uint64_t> copied = 0;
    /// 0 unless the move has to copy.
    std::atomic<std::uint64_t> total = 0;
    std::atomic<bool> cancel = false;
};

/// Renames the install folder, or copies it where that is impossible. After a failure or a cancel
/// the game is whole in its old place.
Result<void> move_game(const Path& old_folder, const Path& new_folder, MoveControl& control,
                       FileSystem& files = system_files());

/// The plan with the `error` of its move.
MovePlan run_move_game_task(MovePlan plan, MoveControl& control,
                            FileSystem& files = system_files());

} // namespace torvyn
