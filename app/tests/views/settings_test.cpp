/*
 * Drives the settings page on a stage: a test arranges the state, presses a control found by its
 * label or message type, and looks at the message that comes out. Messages are compared with the
 * state that was set beforehand, so a test changes the state itself through stage.change to reach
 * the next situation. The last test walks through the sections and looks for texts that are cut
 * off.
 */
#include <gtest/gtest.h>

#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using enum SettingsSection;

// Sets the setting to false and then to true, since a switch that sent a fixed value would pass
// for one of them. The control is found by its message type and not by the label, so the label's
// position has to be compared separately.
template <typename Toggled>
void expect_switch(SettingsSection section, std::string_view label, bool Settings::*setting) {
    Stage stage(in_settings(section));
    for (const bool on : {false, true}) {
        stage.change([=](AppState& state) { state.settings.*setting = on; });
        const auto control = stage.find_kind<Toggled>();
        EXPECT_EQ(stage.press_for<Toggled>(control).value().on, !on) << label;
        // Being at most 12 apart in height is what counts as beside the label; a switch that
        // slipped into a neighbouring row would fail here.
        EXPECT_NEAR(control->bounds.center().y, stage.find(label)->bounds.center().y, 12) << label;
    }
}

TEST(SettingsPage, HasEachSwitchBesideItsLabelSendingTheOppositeValue) {
    expect_switch<Message::CloseToTrayToggled>(
        General, "Close to the tray", &Settings::close_to_tray);
    expect_switch<Message::LaunchOnStartupToggled>(
        General, "Launch when Windows starts", &Settings::launch_on_startup);
    expect_switch<Message::NotifyDownloadsToggled>(
        General, "Tell me when a download finishes", &Settings::notify_download);
    expect_switch<Message::SoundsToggled>(General, "Interface sounds", &Settings::sounds);
    expect_switch<Message::AutomaticUpdatesToggled>(
        Downloads, "Update games automatically", &Settings::automatic_updates);
    expect_switch<Message::PauseWhilePlayingToggled>(
        Downloads, "Pause while a game runs", &Settings::pause_while_playing);
    expect_switch<Message::LimitDownloadToggled>(
        Downloads, "Limit download speed", &Settings::limit_download);
}

TEST(SettingsPage, SendsTheValueOfEachChoice) {
    Stage stage(in_settings(General));
    EXPECT_EQ(stage.press_for<Message::OnGameLaunchSelected>("Stay open").value().choice,
              OnGameLaunch::Open);
    EXPECT_EQ(stage.press_for<Message::SettingsSectionSelected>("Appearance").value().section,
              Appearance);

    // The same stage moves on to another section, because what in_settings returns can be applied
    // as a change as well as at the start.
    stage.change(in_settings(Appearance));
    EXPECT_EQ(stage.press_for<Message::ThemeSelected>("Empire").value().id, "crimson");
    EXPECT_EQ(stage.press_for<Message::BackdropSelected>("The Empire").value().mood,
              BackdropMood::FactionB);
    EXPECT_EQ(stage.press_for<Message::InterfaceSizeSelected>("125%").value().percent, 125);
    EXPECT_TRUE(stage.find_kind<Message::ReducedMotionToggled>()
                    ->message->get_if<Message::ReducedMotionToggled>()
                    ->on);
}

// The setting is stored in lower case while the swatch sends upper case. find_sending compares the
// two texts exactly, so the swatch has to be looked up as "#D02A42", and it is the view that must
// ignore the case when it draws the ring.
TEST(SettingsPage, RingsTheAccentInUseWhateverItsCase) {
    using Accent = std::optional<std::string>;
    Stage stage(in_settings(Appearance));
    const auto is_ringed = [&](const Accent& accent) {
        const auto swatch = stage.find_sending([&](const Message& message) {
            const auto* change = message.get_if<Message::AccentChanged>();
            return change && change->color == accent;
        });
        const toolkit::Rect bounds = swatch.value().bounds;
        // One pixel inside the left edge, at half height, is where the ring is looked for. A blue
        // part above 128 counts as the ring: the fill of #D02A42 has a blue part of 0x42, which is
        // 66, and cannot be mistaken for it.
        const auto x = static_cast<int>(bounds.x + 1);
        return stage.render().pixel(x, static_cast<int>(bounds.center().y)).blue > 128;
    };
    EXPECT_TRUE(is_ringed(std::nullopt));
    stage.change([](AppState& state) { state.settings.accent_override = "#d02a42"; });
    EXPECT_TRUE(is_ringed("#D02A42"));
    EXPECT_FALSE(is_ringed(std::nullopt));
}

TEST(SettingsPage, OffersToCancelAMoveInPlaceOfChangingTheFolder) {
    Stage stage(find_scene("settings-moving").arrange);
    EXPECT_TRUE(stage.shows("Moving 12%"));
    EXPECT_FALSE(stage.shows("Change"));
    EXPECT_TRUE(stage.press_for<Message::CancelMovePressed>("Cancel"));
    // With a total of zero there is no fraction to show, so the text has to do without a
    // percentage.
    stage.change([](AppState& state) { state.move_control->total = 0; });
    EXPECT_TRUE(stage.shows("Moving"));
    stage.change([](AppState& state) { state.move_control.reset(); });
    EXPECT_TRUE(stage.press_for<Message::BrowseInstallFolderPressed>("Change"));
}

TEST(SettingsPage, DisablesTheUpdateCheckWhileOneRuns) {
    Stage stage(in_settings(About));
    EXPECT_TRUE(stage.press_for<Message::CheckForUpdatesPressed>("Check for updates"));
    stage.change([](AppState& state) { state.update_check_running = true; });
    // The button is still looked up, by its new text, but pressing it must yield no message.
    EXPECT_FALSE(stage.press_for<Message::CheckForUpdatesPressed>("Checking"));
}

// Whoever has chosen the largest interface in the smallest window must be able to go back.
TEST(SettingsPage, CutsOffNoTextInTheSmallestWindow) {
    for (const SettingsSection section : {General, Downloads, Appearance, Account, About}) {
        Stage stage(in_settings(section), {{960, 600}, 1.25F});
        // A short folder name keeps the length of a path from deciding whether a text is cut off.
        stage.change([](AppState& state) { state.settings.games_folder = "Games"; });
        for (const Control& control : stage.controls()) {
            EXPECT_FALSE(control.truncated) << control.label;
        }
    }
}

} // namespace
} // namespace torvyn::test
