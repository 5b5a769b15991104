#include "platform/environment.h"
#include "platform/registry.h"
#include "platform/startup.h"
#include "scenario.h"
#include "state/subscription.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

class Preferences : public Scenario {
protected:
    Preferences() { start(); }
};

TEST_F(Preferences, EachControlStoresItsOwnSettingAndNoOther) {
    const std::pair<toolkit::Envelope, void (*)(Settings&)> rows[] = {
        {Message::CloseToTrayToggled{false}, [](Settings& s) { s.close_to_tray = false; }},
        {Message::OnGameLaunchSelected{OnGameLaunch::Quit},
         [](Settings& s) { s.on_game_launch = OnGameLaunch::Quit; }},
        {Message::LaunchOnStartupToggled{true}, [](Settings& s) { s.launch_on_startup = true; }},
        {Message::NotifyDownloadsToggled{false},
         [](Settings& s) { s.notify_download = s.notify_update = false; }},
        {Message::AutomaticUpdatesToggled{false}, [](Settings& s) { s.automatic_updates = false; }},
        {Message::PauseWhilePlayingToggled{false},
         [](Settings& s) { s.pause_while_playing = false; }},
        {Message::LimitDownloadToggled{true}, [](Settings& s) { s.limit_download = true; }},
        {Message::SpeedLimitChanged{"0"}, [](Settings& s) { s.limit_mbps = 1; }},
        {Message::SpeedLimitChanged{" +5000 "}, [](Settings& s) { s.limit_mbps = 2000; }},
        {Message::SpeedLimitChanged{"12.5"}, [](Settings&) {}},
        {Message::InterfaceSizeSelected{125}, [](Settings& s) { s.interface_size = 125; }},
        {Message::ReducedMotionToggled{false},
         [](Settings& s) { s.reduce_motion = ReduceMotion::Off; }},
        {Message::VolumeChanged{255}, [](Settings& s) { s.volume = 100; }},
        {Message::SoundsToggled{false}, [](Settings& s) { s.sounds = false; }},
    };
    Settings expected = stored_settings();
    for (const auto& row : rows) {
        send(row.first);
        row.second(expected);
        EXPECT_TRUE(state().settings == expected && stored_settings() == expected) << &row - rows;
    }
    EXPECT_EQ(sync_window_state(state()).scale, 1.25F);
    EXPECT_THAT(get_registry_text(STARTUP_KEY, STARTUP_VALUE),
                testing::Optional(testing::EndsWith("\" --background")));
}

TEST_F(Preferences, WhatTheSystemRefusesToStoreIsNotShownAsStored) {
    if (ON_WINDOWS) GTEST_SKIP() << "Wine's registry and credential store cannot be made to fail";
    const Path state_folder = get_known_folder(KnownFolder::Profile).value() / ".local/state";
    system_files().remove_tree(state_folder).ignore();
    write_file(state_folder, "a file where the folder should be");

    send(Message::LaunchOnStartupToggled{true});
    EXPECT_FALSE(state().settings.launch_on_startup);

    run(Message::SignInFinished{SignedIn{studio.token(), Profile{}}});
    EXPECT_TRUE(is_signed_in(state()));
    EXPECT_FALSE(stored_settings().stay_signed_in || stored_settings().last_profile);
    EXPECT_THAT(take_toasts().front(), StartsWith("Info: Signed in for this session"));
}

TEST_F(Preferences, AThemeTakesEffectAtOnceAndClearsTheAccent) {
    send(Message::AccentChanged{"#102030"});
    EXPECT_EQ(state().palette.colors.mark, toolkit::Color::rgb(0x102030));
    send(Message::ThemeSelected{"vashel"});
    EXPECT_EQ(state().palette.colors.mark, load_theme("vashel").colors.mark);
    start();
    EXPECT_EQ(state().palette.id, "vashel");
    EXPECT_FALSE(state().settings.accent_override);
}

TEST_F(Preferences, CuesAreHeardOnlyWhileSoundsAreOn) {
    send(Message::SoundsToggled{false});
    send(Message::TestSoundPressed{});
    send(Message::SoundsToggled{true});
    send(Message::CloseToTrayToggled{false});
    send(Message::VolumeChanged{0});
    send(Message::TestSoundPressed{});
    EXPECT_THAT(take_cues(), ElementsAre(SoundCue::ToggleOn, SoundCue::ToggleOff));
}

TEST_F(Preferences, LaunchOptionsAreCleanedBeforeTheyAreJudged) {
    const auto save = [&](const std::string& typed) {
        send(Message::LaunchArgumentsChanged{typed});
        send(Message::LaunchArgumentsSaved{});
        return get_game_settings(stored_settings(), "kestrune").launch_options;
    };
    EXPECT_EQ(save("\n" + std::string(600, 'a')), std::string(512, 'a'));
    EXPECT_EQ(save("-log\t"), "-log");
    EXPECT_EQ(save("-Kestrune\tBUILD=1"), "-log");
    EXPECT_THAT(take_toasts().back(), StartsWith("Error: Reserved option"));
}

} // namespace
} // namespace torvyn::test
