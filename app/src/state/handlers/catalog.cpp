/*
 * Keeps the catalog, the selected game and its latest release in step with each other and with the
 * saved settings. A refresh sends a request marked with a generation number, and the handler
 * accepts only the answer that carries the current one. Selecting a game goes through
 * `select_game`, both at the start and on a click, so that the launch options and the install
 * record follow the selection.
 */
#include "state/handlers/catalog.h"

#include <algorithm>

#include "state/cues.h"
#include "state/handlers/friends.h"
#include "state/handlers/game_folder.h"
#include "state/handlers/session.h"
#include "state/handlers/settings.h"
#include "state/handlers/transfer.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

std::vector<NoteSection> release_notes(const Manifest* manifest) {
    if (manifest == nullptr || !manifest->notes) return {};
    return *manifest->notes;
}

// A selected game that the new list lacks keeps its old entry. The install record is reloaded
// last, when the game and the manifest are both in place.
void take_catalog(AppState& state, const LoadedCatalog& loaded) {
    if (const CatalogGame* selected = find_catalog_game(loaded.games, state.selected_game.game)) {
        state.selected_game = *selected;
    }
    state.catalog = state.settings.catalog = loaded.games;
    state.latest_manifest = loaded.manifest;
    state.patch_notes = release_notes(loaded.manifest.get());
    reload_installed(state);
    persist_settings(state);
}

} // namespace

Task refresh_catalog(AppState& state) {
    if (!state.session_token) return Task::none();
    // A refresh drops the manifest and raises the generation that launch tickets carry too, so it
    // must not cut into a launch, a transfer or a move.
    if (state.launch_pending || state.transfer_control || state.move_control) return Task::none();

    state.catalog_loading = true;
    state.latest_manifest.reset();
    // Raising the number outdates earlier requests: if it goes from 4 to 5, a late answer marked 4
    // is ignored.
    return Task::batch({
        task_load_catalog(
            state.api, *state.session_token, state.selected_game.game, ++state.catalog_generation),
        refresh_friends(state),
    });
}

void forget_catalog(AppState& state) {
    ++state.catalog_generation;
    state.catalog_loading = false;
    state.catalog_failed = false;
    state.launch_pending = false;
    state.latest_manifest.reset();
    state.patch_notes.clear();
    // Cleared before the next line reads it, or the old catalog would come straight back.
    state.settings.catalog.clear();
    state.catalog = get_catalog_or_builtin(state.settings);
    select_game(state, make_builtin_catalog_entry());
}

// The result points into `games`, so it is valid only until that vector changes.
const CatalogGame* find_catalog_game(const std::vector<CatalogGame>& games, std::string_view id) {
    const auto found = std::ranges::find(games, id, &CatalogGame::game);
    return found == games.end() ? nullptr : &*found;
}

void select_game(AppState& state, CatalogGame game) {
    // A paused transfer belongs to the game that it was started for.
    if (game.game != state.selected_game.game) clear_transfer(state);
    // Read before the move below, which may leave `game.game` empty.
    state.launch_args_input = get_game_settings(state.settings, game.game).launch_options;
    state.selected_game = std::move(game);
    reload_installed(state);
}

Task handle(AppState& state, const Message::CatalogLoaded& message) {
    if (message.generation != state.catalog_generation) return Task::none();
    state.catalog_loading = false;
    state.catalog_failed = !message.result;
    if (message.result) {
        take_catalog(state, *message.result);
    } else {
        // After a failure the previous catalog stays.
        map_access_error(state, message.result.error());
    }
    return Task::none();
}

Task handle(AppState& state, const Message::NewsLoaded& message) {
    // A failed request gives no items, and then the news of the last start stay.
    if (message.items.empty()) return Task::none();
    state.news = state.settings.news = message.items;
    persist_settings(state);
    return Task::none();
}

Task handle(AppState& state, const Message::GameSelected& message) {
    const CatalogGame* game = find_catalog_game(state.catalog, message.game);
    if (game == nullptr || is_game_busy(state)) return Task::none();

    play_cue(state, SoundCue::Click);
    // `refresh_catalog` resets this too, but returns early without a session, and the manifest of
    // the previous game would then stay with the new one.
    state.latest_manifest.reset();
    select_game(state, *game);
    // `choose_first_game` reads this at the next start.
    state.settings.selected = message.game;
    persist_settings(state);
    state.page = Page::Game;
    return refresh_catalog(state);
}

Task handle(AppState& state, const Message::RetryAccessPressed&) {
    play_cue(state, SoundCue::Click);
    return refresh_catalog(state);
}

} // namespace torvyn
