#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/launch_ticket.h"
#include "manifest/manifest.h"
#include "platform/process.h"

namespace torvyn {

/// The release's arguments and then the player's, without those that only the launcher may set.
std::vector<std::string>
build_launch_arguments(const std::optional<std::vector<std::string>>& release_arguments,
                       const std::vector<std::string>& launch_options);

/// Starts the game and returns at once. `folder_name` names the game's folder in Saved Games.
Result<std::unique_ptr<Process>>
launch_game(const Path& install_folder, std::string_view folder_name, const Manifest& manifest,
            const std::vector<std::string>& launch_options, const LaunchTicket& ticket);

/// Blocks until the game has ended, however it ends.
void watch_game_exit(Process& game);

} // namespace torvyn
