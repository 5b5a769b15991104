/*
 * Fills an AppState with fixed sample content by writing its fields directly. The arrange
 * functions change the state at once, while on_page, in_settings and with_overlay return an
 * Arrange that does its work later, on the state it is given. All three run arrange_player first
 * and the caller's own arranging last, so that `more` finds a profile in place and may override
 * what came before.
 */
#include "scenes/samples.h"

#include "base/units.h"
#include "platform/folders.h"

namespace torvyn::test {
namespace {

void arrange_release(AppState& state) {
    state.latest_manifest = std::make_shared<Manifest>(Manifest{
        .version = std::string(LATEST_VERSION),
        .build = "latest",
        .total_size = 23'900 * MIB,
    });
}

void arrange_install(AppState& state, std::string_view version, std::string build) {
    state.installed = {
        .version = std::string(version), .build = std::move(build), .complete = true};
    state.installed_size = 23'100 * MIB;
    state.update_download_size = 1'340 * MIB;
}

void arrange_transfer(AppState& state, GameStatus status) {
    // Paused is the one status that arrives here without a TransferControl; the other four each
    // get a new one.
    if (status != GameStatus::Paused) state.transfer_control = std::make_shared<TransferControl>();
    state.transfer_status = status;
    // The figures agree with one another: 13,700 of 23,900 MiB are left, about 14.37 billion
    // bytes, which take 172 seconds at 83.4 million bytes a second.
    state.transfer = {
        .eta_secs = 172,
        .bytes_done = 10'200 * MIB,
        .bytes_total = 23'900 * MIB,
        .files_done = 1'204,
        .files_total = 2'871,
        .speed_bps = 83'400'000,
    };
    // Starts level with bytes_done, so the smoothed figure has nothing to catch up with.
    state.smoothed_bytes = static_cast<double>(state.transfer->bytes_done);
    state.speed_samples = {4, 22, 51, 68, 74, 71, 88, 96, 91, 62, 70, 85, 104, 99, 87, 83};
}

} // namespace

void arrange_player(AppState& state, GameStatus status) {
    state.session_token = "token";
    state.profile = {"p1", "Maren", "4821", "maren@example.com"};
    state.settings.games_folder = get_fallback_games_dir();
    // A game that is coming soon keeps whatever manifest the state had, which is none in a new
    // state.
    if (status != GameStatus::ComingSoon) arrange_release(state);

    using enum GameStatus;
    // The cases only add to the state and clear nothing that an earlier call left, so start from a
    // fresh state when the status is to be the only one that shows.
    switch (status) {
        case CheckingAccess: state.catalog_loading = true; break;
        case AccessUnconfirmed: state.catalog_failed = true; break;
        case ComingSoon:
        case NotInstalled: break;
        case CheckingFiles:
        case Downloading:
        case Verifying:
        case PlacingFiles:
        case Paused: arrange_transfer(state, status); break;
        // Version 0.9.2 with the build "earlier" stands against the manifest's 0.10.0 and
        // "latest".
        case UpdateReady: arrange_install(state, INSTALLED_VERSION, "earlier"); break;
        case Starting:
        case Ready:
        case Running: arrange_install(state, LATEST_VERSION, "latest"); break;
    }
    // Starting, Ready and Running share one install, and only these two flags tell them apart.
    // Both are written on each call, so a later status resets them.
    state.launch_pending = status == Starting;
    state.game_running = status == Running;
}

void arrange_company(AppState& state) {
    state.friends = {
        {"p2", "Osric", "1190"},
        {"p3", "Ysolde", "7734", "In game", "Siege of High Vashel"},
        {"p4", "Brannoch", "0452", "Online"},
    };
    state.incoming_requests = {{"p5", "Tamsin", "3068"}};
    state.outgoing_requests = {{"p6", "Aldous", "9921"}};
    // The version is written out here, so it has to follow LATEST_VERSION by hand.
    state.notifications = {{"KESTRUNE is ready", "Version 0.10.0 is installed", unix_time_ms()}};
}

void arrange_content(AppState& state) {
    constexpr std::uint64_t hour = 3'600'000;
    const std::uint64_t now = unix_time_ms();
    state.news = {
        {.title = "How a siege is won", .at = now - 3 * hour, .link = "siege"},
        {.title = "The watchfires are lit along the high road", .at = now - 50 * hour},
        {.title = "Crossing the ashen causeway"},
        {.title = "A first look at the winter pass"},
    };
    // The history goes to the game selected at this moment, so select another game before this
    // runs.
    GameSettings& game = get_game_settings_mut(state.settings, state.selected_game.game);
    for (std::uint64_t patch = 1; patch <= HISTORY_LIMIT; ++patch) {
        // Entries go in oldest first, nine hours apart, and the last is dated now. With a limit of
        // 10, patch 1 would be 81 hours old.
        const std::uint64_t at = now - (HISTORY_LIMIT - patch) * 9 * hour;
        push_history_entry(game, {"0.8." + std::to_string(patch), "Updated", at});
    }
    state.patch_notes = {
        {"Warfare",
         {"Shield walls now hold their line while they wheel, even on a slope.",
          "Siege ladders can be pushed from the battlements."}},
        {"Fixes", {"Large battles load faster."}},
    };
    state.drive_space = {.free = 212 * GIB, .total = 931 * GIB};
}

void arrange_long_names(AppState& state) {
    const Path folder = get_fallback_games_dir() / "A folder with a very long name indeed" /
                        "and_another_below_it_that_has_no_blank_at_which_a_line_could_be_broken";
    state.setup_folder = folder;
    state.settings.games_folder = folder;
    state.brand.studio_name = "The Worshipful Company of Game Makers Studio";
    state.brand.client_name = "The Worshipful Company's Launcher for Windows";
    state.brand.exe_name = "TheWorshipfulCompanysLauncherForWindowsWithALongerFileNameStill";
    // A state without a signed-in player is accepted here, and simply gets no name.
    if (state.profile) state.profile->name = std::string(32, 'W');
}

void arrange_long_content(AppState& state) {
    const std::string word(32, 'W');
    const std::string version = "10.20.30-nightly.20261226.0123456789abcdef0123456789abcdef";
    std::string words;
    // Each pass adds 48 characters, so the loop stops after five passes at 240, enough for the 80
    // that are cut from it below.
    while (words.size() < 200) {
        words += "The long march through the winter pass goes on. ";
    }

    // Has to come first: the lines below index into its news and replace its patch notes.
    arrange_content(state);
    arrange_long_names(state);
    // Needs a profile, so arrange_player must have run before.
    state.profile->email = word + word + "@" + word + ".example.com";
    state.selected_game.title = words;
    state.latest_manifest = std::make_shared<Manifest>(
        Manifest{.version = version, .build = "latest", .total_size = 999 * GIB});
    if (state.installed) state.installed->version = version;
    state.news[0].title = words;
    state.news[1].title = word + word + word + word;
    state.patch_notes.assign(4, {words.substr(0, 80), {words, word + word}});
    state.friends.assign(12, {"p2", word, "1190", "In game", words});
    state.incoming_requests.assign(2, {"p5", word, "3068"});
    state.outgoing_requests.assign(1, {"p6", word, "9921"});
    state.notifications.assign(
        8, {word + " is ready", "Version " + version, unix_time_ms() - 3600 * 1000, false});
    state.launch_args_input = words;
}

Arrange on_page(Page page, GameStatus status, const Arrange& more) {
    // Captures by value, because `more` may be a temporary that is gone by the time the returned
    // function runs.
    return [=](AppState& state) {
        arrange_player(state, status);
        state.page = page;
        // Calling an empty std::function would throw, and the default for `more` is empty.
        if (more) more(state);
    };
}

Arrange in_settings(SettingsSection section, const Arrange& more) {
    return [=](AppState& state) {
        state.settings_section = section;
        on_page(Page::Settings, GameStatus::Ready, more)(state);
    };
}

Arrange with_overlay(Overlay overlay, const Arrange& more) {
    // The install dialog is shown over a game that is not installed, any other overlay over one
    // that is ready.
    const bool installing = overlay == Overlay::InstallDialog;
    return [=](AppState& state) {
        state.overlay = overlay;
        on_page(Page::Game, installing ? GameStatus::NotInstalled : GameStatus::Ready, more)(state);
    };
}

} // namespace torvyn::test
