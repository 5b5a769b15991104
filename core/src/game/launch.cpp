/*
 * Builds the game's command line and starts the process. The release's and the player's arguments
 * are joined and filtered first, then the launcher adds the build, the handover value and, when it
 * is known, the saved games folder.
 */
#include "game/launch.h"

#include <fmt/core.h>

#include "manifest/paths.h"
#include "manifest/validation.h"
#include "platform/folders.h"

namespace torvyn {
namespace {

constexpr const char* DEFAULT_RELEASE_ARGUMENT = "/Game/Maps/MainMenu";

} // namespace

std::vector<std::string>
build_launch_arguments(const std::optional<std::vector<std::string>>& release_arguments,
                       const std::vector<std::string>& launch_options) {
    // The default stands in only for an absent list; a release that gives an empty list keeps it
    // empty.
    auto arguments = release_arguments.value_or(std::vector<std::string>{DEFAULT_RELEASE_ARGUMENT});
    arguments.insert(arguments.end(), launch_options.begin(), launch_options.end());
    // Filtering after the join holds the release to the same rule as the player.
    std::erase_if(arguments, is_reserved_launch_option);
    return arguments;
}

Result<std::unique_ptr<Process>>
launch_game(const Path& install_folder, std::string_view folder_name, const Manifest& manifest,
            const std::vector<std::string>& launch_options, const LaunchTicket& ticket) {
    // A ticket for another build ends the launch before any process starts.
    if (ticket.build != manifest.build) return fail("Build changed during launch");

    Command command{
        .program = TRY(join_manifest_path(install_folder, manifest.launch)),
        .arguments = build_launch_arguments(manifest.arguments, launch_options),
        .working_folder = install_folder,
    };
    // Added after the filter, so it cannot remove these two.
    command.arguments.push_back("-KestruneBuild=" + ticket.build);
    command.arguments.push_back("-KestruneHandover=" + ticket.handover);
    if (const auto saved_games = get_saved_games_dir(folder_name)) {
        // The game wants the quotes around the path alone, where the usual quoting never puts them.
        command.raw_argument = fmt::format("-UserDir=\"{}\"", to_text(*saved_games));
    }
    return start_process(command).map_error(&IoError::message);
}

void watch_game_exit(Process& game) {
    game.wait().ignore();
}

} // namespace torvyn
