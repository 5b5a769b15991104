/*
 * Brings a new `AppState` to the point where the first window can open. Options come first, then
 * the settings, and from these the catalog, the selected game and the session token. The clocks
 * and the backdrop follow once all of that is in place. The work that needs the network is
 * returned as tasks and does not hold up the start.
 */
#include "state/boot.h"

#include "base/version.h"
#include "platform/credentials.h"
#include "platform/folders.h"
#include "state/handlers/catalog.h"
#include "state/handlers/client_update.h"
#include "state/handlers/settings.h"
#include "state/handlers/window.h"
#include "state/queries.h"
#include "state/tasks.h"
#include "state/tray.h"
#include "state/update.h"

namespace torvyn {
namespace {

/// Shown until the account service has sent the notes of a release.
std::vector<NoteSection> make_builtin_patch_notes() {
    return {
        {"Warfare",
         {"Shield walls now hold their line while they wheel.",
          "Siege ladders can be pushed from the battlements.",
          "Cavalry loses its footing in marsh and deep snow."}},
        {"The world",
         {"The high road to Vashel is open to both factions.",
          "Watchfires show an approaching army from further away."}},
        {"Fixes",
         {"Banners no longer sink into the ground when their bearer falls.",
          "Large battles load faster and stutter less."}},
    };
}

// One reading for all three, so that no animation starts with time already elapsed against another
// clock.
void start_clocks(AppState& state) {
    state.anim_clock = state.last_frame = state.carousel_slide_started = toolkit::now();
}

void take_options(AppState& state, const LaunchOptions& options) {
    state.window_size = options.window_size;
    state.page = options.play ? Page::Game : Page::Home;
    state.installer_mode = options.install;
    state.uninstaller_mode = options.uninstall_client;
    state.post_install = options.post_install;
}

void load_preferences(AppState& state) {
    state.settings_path = get_settings_path();
    state.settings = load_settings(state.settings_path);
    // The palette of a new state comes from default settings, so the theme is applied again once
    // the user's are loaded.
    apply_theme(state);
    state.speed_limit_input = std::to_string(state.settings.limit_mbps);
    state.stay_signed_in_input = state.settings.stay_signed_in;

    state.brand = load_brand();
    state.setup_folder = get_local_app_data_subdir(
        state.brand.studio_name, state.brand.install_folder);
}

// A game named in the options wins over the one saved in the settings. An id that the catalog
// lacks is passed over, so an unknown `play` still falls back to the saved choice, and then to the
// built-in entry.
CatalogGame choose_first_game(const AppState& state, const LaunchOptions& options) {
    for (const auto& id : {options.play, state.settings.selected}) {
        if (!id) continue;
        if (const CatalogGame* game = find_catalog_game(state.catalog, *id)) return *game;
    }
    return make_builtin_catalog_entry();
}

// The order matters: bad entries go before the catalog is built from the settings, and the catalog
// has to exist before a game is chosen from it.
void load_games(AppState& state, const LaunchOptions& options) {
    // An entry's folder becomes part of paths, and anything may have written settings.json.
    std::erase_if(state.settings.catalog, std::not_fn(is_valid_catalog_entry));
    state.catalog = get_catalog_or_builtin(state.settings);
    select_game(state, choose_first_game(state, options));
    state.patch_notes = make_builtin_patch_notes();
    state.news = state.settings.news;
}

void load_session(AppState& state) {
    // When the user does not stay signed in, the stored token is not even read, so no check is
    // started and `restoring_session` stays false.
    if (state.settings.stay_signed_in) state.session_token = load_session_token();
    state.restoring_session = state.session_token.has_value();
}

/// Greets the first start after an update or after the setup.
void note_client_version(AppState& state) {
    std::string& seen = state.settings.seen_client;
    // An empty `seen` means that no version was recorded, so there is no update to announce. After
    // a step back to an older version there is no toast either, but the version is still recorded
    // below.
    state.show_update_complete = !seen.empty() && is_version_older(seen, CLIENT_VERSION);
    if (state.post_install && !state.show_update_complete && !is_motion_reduced(state)) {
        state.splash_started = state.anim_clock;
    }
    // Saves the settings only when the version has changed.
    if (seen == CLIENT_VERSION) return;
    seen = CLIENT_VERSION;
    persist_settings(state);
}

} // namespace

Task boot(AppState& state, const LaunchOptions& options, std::string_view site) {
    take_options(state, options);
    load_preferences(state);
    load_games(state, options);
    load_session(state);
    state.api = build_api_client(CLIENT_VERSION, site);
    state.tray = make_launcher_tray();
    measure_drive_space(state);

    // Has to run before `note_client_version`, which copies `anim_clock` as the start of the
    // splash. Coming after the file work, it also keeps that time out of the animations.
    start_clocks(state);
    if (!state.installer_mode && !state.uninstaller_mode) note_client_version(state);
    // Shown and previous start out equal, so there is no other backdrop to blend from.
    state.shown_backdrop = state.previous_backdrop = game_backdrop(state);
    state.shown_backdrop_page = state.previous_backdrop_page = backdrop_page_kind(state);

    return Task::batch({
        options.background ? Task::none() : open_main_window(state),
        state.session_token ? task_check_session(state.api, *state.session_token) : Task::none(),
        task_fetch_news(state.api),
        check_for_updates(state, /*by_user=*/false),
    });
}

} // namespace torvyn
