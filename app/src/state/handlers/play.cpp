#include "state/handlers/play.h"

#include "game/launch.h"
#include "state/cues.h"
#include "state/handlers/catalog.h"
#include "state/handlers/session.h"
#include "state/handlers/window.h"
#include "state/queries.h"
#include "state/tasks.h"
#include "state/update.h"

namespace torvyn {
namespace {

bool installed_build_matches(const std::optional<Installed>& installed, const Manifest& manifest) {
    return installed && installed->build == manifest.build;
}

Task handle_refused_ticket(AppState& state, const ApiError& error) {
    map_access_error(state, error);
    const bool release_in_doubt = error.status == 403 || error.status == 404 || error.status == 426;
    if (release_in_doubt && !state.required_client_version) return refresh_catalog(state);
    return Task::none();
}

Task make_way_for_game(AppState& state, std::unique_ptr<Process> game) {
    const OnGameLaunch choice = state.settings.on_game_launch;
    if (choice == OnGameLaunch::Quit) return Task::exit();
    const bool hides = choice == OnGameLaunch::Tray && state.tray;
    return Task::batch({
        hides ? hide_to_tray(state) : Task::none(),
        task_watch_game(std::move(game)),
    });
}

Task start_game(AppState& state, const Manifest& manifest, const LaunchTicket& ticket) {
    const Path folder = selected_install_dir(state);
    if (!installed_build_matches(read_complete_installed(folder), manifest)) {
        return refresh_catalog(state);
    }

    const CatalogGame& entry = state.selected_game;
    const auto options = split_launch_options(get_game_settings(state.settings, entry.game));
    auto game = launch_game(folder, entry.folder, manifest, options, ticket);
    if (!game) {
        push_error_toast(state, "Launch failed", "Verify the installed game files and try again.");
        return Task::none();
    }
    play_cue(state, SoundCue::Launch);
    state.game_running = true;
    return make_way_for_game(state, std::move(game).take());
}

} // namespace

Task handle(AppState& state, const Message::PlayPressed&) {
    if (!state.installed) return update(state, Message::InstallDialogOpened{});
    if (!state.session_token) return Task::none();
    state.launch_pending = true;
    return task_request_launch_ticket(state.api, *state.session_token, state.selected_game.game,
                                      state.installed->build, state.catalog_generation);
}

Task handle(AppState& state, const Message::LaunchTicketReceived& message) {
    if (message.generation != state.catalog_generation || !state.launch_pending) {
        return Task::none();
    }
    state.launch_pending = false;
    if (game_status(state) != GameStatus::Ready || state.required_client_version) {
        return Task::none();
    }
    if (!message.result) return handle_refused_ticket(state, message.result.error());
    return start_game(state, *state.latest_manifest, *message.result);
}

Task handle(AppState& state, const Message::GameExited&) {
    state.game_running = false;
    const bool was_hidden = state.settings.on_game_launch == OnGameLaunch::Tray &&
                            !state.main_window;
    return was_hidden ? open_main_window(state) : Task::none();
}

} // namespace torvyn
