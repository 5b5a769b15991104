/*
 * Puts the setup, uninstaller and update views into given states and checks what they show and
 * which messages their controls send. A Stage takes a function that fills in an AppState, usually
 * that of a named scene, and change alters the same state further. The tests then read the texts
 * or press a control by its label and look at the kind of message that comes out.
 */
#include <gmock/gmock.h>

#include "platform/folders.h"
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using testing::IsSupersetOf;

// A table cannot hold a type as a value, so each row below holds this function made for the kind
// it expects. It returns false when the press brings no message of that kind.
template <typename Kind>
bool sends(Stage& stage, std::string_view label) {
    return stage.press_for<Kind>(label).has_value();
}

// In the smallest window, where a press also shows that the control can be reached.
TEST(FlowViews, SendWhatTheirButtonsSay) {
    const struct {
        const char* scene;
        const char* label;
        bool (*is_right)(Stage&, std::string_view);
    } cases[] = {
        {"setup-form", "Change", sends<Message::BrowseSetupFolderPressed>},
        {"setup-form", "Desktop shortcut", sends<Message::SetupDesktopShortcutToggled>},
        {"setup-form", "Start menu shortcut", sends<Message::SetupStartMenuShortcutToggled>},
        {"setup-form", "Launch when Windows starts", sends<Message::SetupLaunchOnStartupToggled>},
        {"setup-form", "Cancel", sends<Message::LeaveSetupPressed>},
        {"setup-form", "Install", sends<Message::SetupInstallPressed>},
        {"setup-done", "Launch Torvyn Client", sends<Message::SetupFinishPressed>},
        {"setup-failed", "Try again", sends<Message::SetupInstallPressed>},
        {"uninstaller-question", "Cancel", sends<Message::LeaveSetupPressed>},
        {"uninstaller-question", "Uninstall", sends<Message::UninstallClientPressed>},
        {"uninstaller-question", "Also remove client settings and the sign-in",
         sends<Message::RemoveClientDataToggled>},
        {"uninstaller-done", "Close", sends<Message::LeaveSetupPressed>},
        {"update-required", "Update", sends<Message::UpdateClientPressed>},
        {"update-ready", "Restart", sends<Message::RestartToUpdatePressed>},
    };
    for (const auto& [scene, label, is_right] : cases) {
        // A new stage for each row keeps one press from influencing the next.
        Stage stage(find_scene(scene).arrange, {{960, 600}, 1.25F});
        EXPECT_TRUE(is_right(stage, label)) << scene << ": " << label;
    }
}

TEST(FlowViews, CanBeClosedUnlessAJobRuns) {
    const std::pair<const char*, bool> cases[] = {
        {"setup-form", true},        {"setup-running", false},       {"setup-failed", true},
        {"uninstaller-done", true},  {"uninstaller-running", false}, {"update-required", true},
        {"update-verifying", false},
    };
    for (const auto& [scene, closable] : cases) {
        Stage stage(find_scene(scene).arrange);
        EXPECT_EQ(stage.find_kind<Message::ClosePressed>().has_value(), closable) << scene;
        // Maximizing is not offered in any of these states, whether or not the window can be
        // closed.
        EXPECT_FALSE(stage.find_kind<Message::MaximizePressed>()) << scene;
    }
}

TEST(UninstallerView, NamesTheFolderThatTheGameIsReallyIn) {
    Stage stage(find_scene("uninstaller-done").arrange);
    EXPECT_TRUE(stage.shows("Shortcuts and the Installed apps entry are gone"));

    // This path already ends in the game's own folder, and it is set as the games folder below.
    // The view has to show it as it stands and not add the name a second time.
    const Path folder = get_fallback_games_dir() / "Kestrune";
    stage.change([&](AppState& state) {
        // Runs before the folder is set, so that nothing the sample writes can replace the folder.
        arrange_player(state);
        state.settings.games_folder = folder;
    });
    EXPECT_TRUE(stage.shows("KESTRUNE is still in " + format_display_path(folder)));
}

TEST(UpdateView, PassesOverAnOfferThatIsOlderThanTheRequiredVersion) {
    // The two sources carry different notes, so the text on show tells which of them the view has
    // used.
    Stage stage([](AppState& state) {
        state.client_update = {.version = "1.1.0", .notes = {"From the feed"}};
        state.client_policy = {.notes = {"From the policy"}};
        state.required_client_version = "1.1.0";
    });
    EXPECT_THAT(stage.texts(), IsSupersetOf({"Update required", "1.1.0", "From the feed"}));

    // The offer of 1.1.0 met the requirement while that was 1.1.0 too. Against 1.2.0 it is too
    // old, so version and notes now come from the requirement and the policy.
    stage.change([](AppState& state) { state.required_client_version = "1.2.0"; });
    EXPECT_THAT(stage.texts(), IsSupersetOf({"1.2.0", "From the policy"}));

    // A notice takes the place of the notes, which would otherwise still be those of the policy.
    stage.change([](AppState& state) { state.update_notice = "It failed"; });
    EXPECT_TRUE(stage.shows("It failed"));
    EXPECT_FALSE(stage.shows("From the policy"));
}

TEST(UpdateView, WaitsForARunningCheck) {
    Stage stage([](AppState& state) {
        state.update_notice_open = true;
        state.update_check_running = true;
    });
    // No version is known while the check runs, so "Latest" stands in for the number and the
    // button sends nothing yet.
    EXPECT_THAT(stage.texts(), IsSupersetOf({"Update available", "Latest"}));
    EXPECT_FALSE(sends<Message::UpdateClientPressed>(stage, "Update"));
}

TEST(UpdateView, CountsBytesOnlyWhileDownloadingAndNeverLooksFinished) {
    Stage stage(find_scene("update-downloading").arrange);
    // 12.0 of 29.0 is 41.4 percent, shown as 41%.
    EXPECT_THAT(stage.texts(), IsSupersetOf({"41%", "12.0 MB / 29.0 MB"}));

    // Laid over the downloading scene on the same stage, so the byte count has to disappear and
    // not just be absent from the start.
    stage.change(find_scene("update-restarting").arrange);
    EXPECT_TRUE(stage.shows("98%"));
    EXPECT_FALSE(stage.shows("12.0 MB / 29.0 MB"));
}

} // namespace
} // namespace torvyn::test
