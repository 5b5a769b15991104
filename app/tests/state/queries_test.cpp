#include "state/queries.h"

#include <gtest/gtest.h>

#include "state/update.h"

namespace torvyn::test {
namespace {

using Change = void (*)(AppState&);

// clang-format off
void signed_out(AppState& s) { s.session_token.reset(); }
void without_profile(AppState& s) { s.profile.reset(); }
void restoring(AppState& s) { s.restoring_session = true; }
void loading(AppState& s) { s.catalog_loading = true; }
void failed(AppState& s) { s.catalog_failed = true; }
void unreleased(AppState& s) { s.latest_manifest.reset(); }
void not_installed(AppState& s) { s.installed.reset(); }
void outdated(AppState& s) { s.installed->build = "B7"; }
void transferring(AppState& s) { s.transfer_control = std::make_shared<TransferControl>(); }
void placing(AppState& s) { s.transfer_status = GameStatus::PlacingFiles; }
void paused(AppState& s) { s.transfer_status = GameStatus::Paused; }
void abandoned(AppState& s) { s.transfer_abandoned = true; }
void moving(AppState& s) { s.move_control = std::make_shared<MoveControl>(); }
void launching(AppState& s) { s.launch_pending = true; }
void running(AppState& s) { s.game_running = true; }
void too_old(AppState& s) { s.required_client_version = "9.0.0"; }
// clang-format on

/// Signed in, with the latest release installed, and then changed.
AppState make_state(const std::vector<Change>& changes = {}) {
    AppState state;
    state.session_token = "token";
    state.profile = Profile{};
    state.latest_manifest = std::make_shared<Manifest>(Manifest{.build = "b7"});
    state.installed = Installed{.build = "b7"};
    for (const Change change : changes) {
        change(state);
    }
    return state;
}

TEST(GameStatus, DecidesWhichGameActionsGoThrough) {
    using enum GameStatus;
    using enum Verdict;
    struct Row {
        std::vector<Change> changes;
        GameStatus status;
        Verdict play;
        Verdict resume;
        Verdict others;
    };
    const Row rows[] = {
        {{}, Ready, Handle, Handle, Handle},
        {{not_installed}, NotInstalled, Handle, Handle, Handle},
        {{outdated}, UpdateReady, ShowGamePage, Handle, Handle},
        {{paused, outdated}, Paused, Refuse, Handle, Refuse},
        {{failed}, AccessUnconfirmed, RefreshCatalog, RefreshCatalog, RefreshCatalog},
        {{unreleased, paused}, ComingSoon, RefreshCatalog, RefreshCatalog, RefreshCatalog},
        {{signed_out}, AccessUnconfirmed, Refuse, Refuse, Refuse},
        {{without_profile}, AccessUnconfirmed, Refuse, Refuse, Refuse},
        {{restoring}, CheckingAccess, Refuse, Refuse, Refuse},
        {{loading, failed}, CheckingAccess, Refuse, Refuse, Refuse},
        {{too_old}, Ready, Refuse, Refuse, Refuse},
        {{transferring, placing, failed, unreleased}, PlacingFiles, Refuse, Refuse, Refuse},
        {{transferring, unreleased}, CheckingFiles, Refuse, Refuse, Refuse},
        {{abandoned}, CheckingFiles, Refuse, Refuse, Refuse},
        {{moving}, CheckingFiles, Refuse, Refuse, Refuse},
        {{moving, paused}, Paused, Refuse, Refuse, Refuse},
        {{launching, loading}, Starting, Refuse, Refuse, Refuse},
        {{running, outdated}, Running, Refuse, Refuse, Refuse},
        {{running, failed}, AccessUnconfirmed, Refuse, Refuse, Refuse},
    };
    const Message others[] = {Message::InstallDialogOpened{}, Message::InstallConfirmed{},
                              Message::InstallPressed{}, Message::VerifyPressed{}};
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        const AppState state = make_state(row.changes);
        EXPECT_EQ(game_status(state), row.status);
        EXPECT_EQ(guard_game_action(state, Message::PlayPressed{}), row.play);
        EXPECT_EQ(guard_game_action(state, Message::ResumePressed{}), row.resume);
        for (const Message& other : others) {
            EXPECT_EQ(guard_game_action(state, other), row.others);
        }
        EXPECT_EQ(guard_game_action(state, Message::PausePressed{}), Handle);
    }
}

TEST(AppMode, TheUninstallerComesFirstAndTheUpdateScreenBeforeTheSetup) {
    const Change reasons[] = {
        too_old,
        [](AppState& s) { s.update_notice_open = true; },
        [](AppState& s) { s.client_updating = true; },
        [](AppState& s) { s.downloaded_update.emplace(); },
    };
    for (const Change reason : reasons) {
        AppState state = make_state();
        state.installer_mode = true;
        EXPECT_EQ(app_mode(state), AppMode::Setup);
        reason(state);
        EXPECT_EQ(app_mode(state), AppMode::ClientUpdate);
        state.uninstaller_mode = true;
        EXPECT_EQ(app_mode(state), AppMode::Uninstaller);
    }
}

TEST(Backdrop, ShowsTheMoodOnlyOnTheGamePageOfTheShell) {
    AppState state = make_state();
    EXPECT_EQ(backdrop_page_kind(state), BackdropShade::Home);
    state.page = Page::Library;
    EXPECT_EQ(backdrop_page_kind(state), BackdropShade::Pages);
    EXPECT_FALSE(game_backdrop(state));
    state.page = Page::Game;
    EXPECT_EQ(backdrop_page_kind(state), BackdropShade::Game);
    EXPECT_EQ(game_backdrop(state), state.settings.backdrop_mood);
    too_old(state);
    EXPECT_EQ(backdrop_page_kind(state), BackdropShade::Gate);
    EXPECT_FALSE(game_backdrop(state));
}

TEST(Carousel, RunsOnlyWhileItIsSeenAndLeftAlone) {
    EXPECT_TRUE(carousel_running(make_state()));
    const Change stops[] = {
        signed_out,
        too_old,
        [](AppState& s) { s.page = Page::Game; },
        [](AppState& s) { s.overlay = Overlay::Friends; },
        [](AppState& s) { s.window_focused = false; },
        [](AppState& s) { s.carousel_hovered = true; },
        [](AppState& s) { s.settings.reduce_motion = ReduceMotion::On; },
    };
    for (const Change& stop : stops) {
        EXPECT_FALSE(carousel_running(make_state({stop}))) << &stop - stops;
    }
}

} // namespace
} // namespace torvyn::test
