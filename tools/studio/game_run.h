#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/io_error.h"

/// The demo game and its tests talk through files in the game's working folder. Left alone, the
/// game runs for a few seconds.
namespace torvyn::studio {

/// How the demo game was started.
struct GameRun {
    /// As Windows hands it over. Elsewhere there is none: the path and arguments joined by blanks.
    std::string command_line;
    /// Without the program's own path.
    std::vector<std::string> arguments;
    std::string working_folder;
    std::uint32_t process_id = 0;
};

enum class GameOrder { None, Stay, Quit };

IoResult<void> write_game_run(const Path& folder, const GameRun& run);
/// Blocks until the game has started in the folder, and removes the record, so that the next start
/// can be waited for too. None when a minute passes first.
std::optional<GameRun> wait_for_game_run(const Path& folder);

/// Holds for a game that runs in the folder and for those that start there later.
IoResult<void> order_game(const Path& folder, GameOrder order);
GameOrder read_game_order(const Path& folder);

} // namespace torvyn::studio
