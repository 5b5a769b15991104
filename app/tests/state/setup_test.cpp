/*
 * Runs the client's own setup and uninstaller through messages, then checks the state, the desktop
 * record and the files on disk. start() picks the mode, start_setup_into() answers the folder
 * picker, and the install or uninstall message does the work. `send` serves where a test must act
 * before the job has ended, `run` where it needs the outcome.
 */
#include "platform/folders.h"
#include "platform/shortcuts.h"
#include "scenario.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

class OwnSetup : public Scenario {
protected:
    // The picker's answer has to be in place before the browse message asks for it.
    void start_setup_into(const Path& parent) {
        start({.install = true});
        desktop().picker_choice = parent;
        run(Message::BrowseSetupFolderPressed{});
    }

    static bool exists(const Path& path) { return system_files().exists(path); }

    const Path exe = disk / "Programs/TorvynClient/TorvynClient.exe";
};

TEST_F(OwnSetup, InstallsOnceAsChosenAndCannotBeLeftHalfWay) {
    start_setup_into(disk / "Programs");
    EXPECT_TRUE(state().drive_space);
    send(Message::SetupDesktopShortcutToggled{});
    send(Message::SetupInstallPressed{});
    // A second press during the install must start nothing, so only one Confirm and one Success
    // cue are expected below.
    send(Message::SetupInstallPressed{});
    ui().request_close();
    EXPECT_TRUE(desktop().window && !desktop().exited);
    ui().settle();

    EXPECT_EQ(state().setup_state.phase, RunState::Done) << state().setup_state.error;
    EXPECT_THAT(take_cues(), ElementsAre(SoundCue::Confirm, SoundCue::Success));
    EXPECT_EQ(state().setup_result, exe);
    const ShortcutPaths shortcuts = get_shortcut_paths("Torvyn Client");
    // The single toggle above switched the desktop shortcut off; the start menu one is made
    // regardless.
    EXPECT_FALSE(exists(shortcuts.desktop.value()));
    EXPECT_TRUE(exists(shortcuts.start_menu.value()));

    // The copy is this test program, which must not be started again.
    ASSERT_TRUE(system_files().remove_file(exe));
    send(Message::SetupFinishPressed{});
    EXPECT_THAT(state().setup_state.error, StartsWith("failed to launch installed client"));
    EXPECT_FALSE(desktop().exited);
}

TEST_F(OwnSetup, TakesAPickedFolderOfItsOwnNameAsItIs) {
    start_setup_into(disk / "Programs");
    EXPECT_EQ(state().setup_folder, exe.parent_path());
    // Differs from the client's folder name only in case, so no further TorvynClient folder is
    // added beneath it, as happened with plain Programs.
    desktop().picker_choice = disk / "Programs/torvynclient";
    run(Message::BrowseSetupFolderPressed{});
    EXPECT_EQ(state().setup_folder, disk / "Programs/torvynclient");
}

TEST_F(OwnSetup, ShowsWhyItStopped) {
    write_file(disk / "Programs", "a file where the folder should be");
    start_setup_into(disk / "Programs");
    run(Message::SetupInstallPressed{});
    EXPECT_EQ(state().setup_state.phase, RunState::Failed);
    EXPECT_THAT(state().setup_state.error, StartsWith("cannot create install folder"));
    send(Message::LeaveSetupPressed{});
    EXPECT_TRUE(desktop().exited);
}

TEST_F(OwnSetup, TheUninstallerLeavesNoSettingsAndGoesWhenItsWindowIsClosed) {
    start_setup_into(disk / "Programs");
    run(Message::SetupInstallPressed{});

    start({.uninstall_client = true});
    send(Message::RemoveClientDataToggled{});
    run(Message::UninstallClientPressed{});
    EXPECT_EQ(state().uninstall_state.phase, RunState::Done) << state().uninstall_state.error;
    // A message that arrives after the removal must not bring the settings folder back.
    send(Message::NewsLoaded{state().news});
    EXPECT_FALSE(exists(get_config_dir()));

    // The program's folder outlasts the uninstall and goes some time after the window closes,
    // hence the polling.
    ASSERT_TRUE(exists(exe));
    ui().request_close();
    EXPECT_TRUE(wait_until([&] { return !exists(exe.parent_path()); }));
}

} // namespace
} // namespace torvyn::test
