#include "downloader/install_folder.h"
#include "scenario.h"

namespace torvyn::test {
namespace {

class GameFolder : public Scenario {
protected:
    GameFolder() {
        studio.publish(make_small_game(), {.game = "second"});
        start_with_game(make_small_game());
    }

    const Path new_parent = disk / "New";
};

TEST_F(GameFolder, MovesToAPickedFolderAndIsFoundThereAtTheNextStart) {
    run(Message::InstallFolderPicked{new_parent});
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Success: KESTRUNE moved")));
    EXPECT_FALSE(system_files().exists(game_folder()));

    start();
    EXPECT_EQ(status(), GameStatus::Ready);
    send(Message::OpenInstallFolderPressed{});
    EXPECT_THAT(desktop().opened_folders, ElementsAre(new_parent / "KESTRUNE"));
}

TEST_F(GameFolder, StaysForAPickThatIsNoMove) {
    const std::optional<Path> picks[] = {
        std::nullopt, disk / "Games", game_folder(), game_folder() / "Content"};
    for (const auto& pick : picks) {
        run(Message::InstallFolderPicked{pick});
    }
    EXPECT_THAT(take_toasts(), IsEmpty());

    send(Message::InstallDialogOpened{});
    run(Message::InstallFolderPicked{new_parent});
    EXPECT_EQ(install_dialog_parent(state()), new_parent);
    EXPECT_EQ(selected_install_dir(state()), game_folder());
    EXPECT_TRUE(read_complete_installed(game_folder()));
}

TEST_F(GameFolder, StaysWhenTheMoveFails) {
    write_file(new_parent / "KESTRUNE/taken.txt", "");
    run(Message::InstallFolderPicked{new_parent});
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Error: Move failed")));
    EXPECT_EQ(selected_install_dir(state()), game_folder());
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(GameFolder, MovesBackWhenTheNewPlaceCannotBeSaved) {
    write_file(disk / "blocked", "a file where the folder should be");
    state().settings_path = disk / "blocked/settings.json";
    run(Message::InstallFolderPicked{new_parent});
    EXPECT_THAT(take_toasts(), ElementsAre("Error: Move undone / The new folder could not be "
                                           "saved, so KESTRUNE went back."));
    EXPECT_EQ(selected_install_dir(state()), game_folder());
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(GameFolder, IsLeftAloneWhileItMoves) {
    send(Message::InstallFolderPicked{new_parent});
    EXPECT_EQ(status(), GameStatus::CheckingFiles);
    send(Message::GameSelected{"second"});
    send(Message::UninstallConfirmed{});
    run(Message::InstallFolderPicked{disk / "Third"});
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Error: Cannot move now"),
                                           StartsWith("Success: KESTRUNE moved")));
    EXPECT_EQ(selected_install_dir(state()), new_parent / "KESTRUNE");
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(GameFolder, IsNotLostByQuittingDuringItsMove) {
    send(Message::CloseToTrayToggled{false});
    send(Message::InstallFolderPicked{new_parent});
    ui().request_close();
    EXPECT_TRUE(state().move_control->cancel && !desktop().exited);
    ui().settle();
    EXPECT_TRUE(desktop().exited);
    start();
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(GameFolder, AMoveThatOutlastsTheSessionIsRecordedForItsOwnGame) {
    run(Message::GameSelected{"second"});
    run(Message::InstallPressed{});
    send(Message::InstallFolderPicked{new_parent});
    send(Message::SignOutPressed{});
    run(Message::SignInFinished{SignedIn{studio.token(), Profile{}}});

    EXPECT_EQ(selected_install_dir(state()), game_folder());
    EXPECT_EQ(status(), GameStatus::Ready);
    run(Message::GameSelected{"second"});
    EXPECT_EQ(selected_install_dir(state()), new_parent / "SECOND");
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(GameFolder, IsUninstalledWithItsShortcutsButOnlyWhenItIsOurs) {
    const Path shortcut = disk / "Kestrune.lnk";
    write_file(shortcut, "");
    get_game_settings_mut(state().settings, "kestrune").shortcuts = {shortcut};

    const Path record = record_path(game_folder());
    ASSERT_TRUE(system_files().move(record, disk / "record"));
    run(Message::UninstallConfirmed{});
    EXPECT_THAT(take_toasts(), ElementsAre("Error: Uninstall failed / Install failed."));
    EXPECT_TRUE(state().installed && system_files().exists(shortcut));

    ASSERT_TRUE(system_files().move(disk / "record", record));
    run(Message::UninstallConfirmed{});
    EXPECT_THAT(take_toasts(), ElementsAre("Success: Uninstalled / KESTRUNE removed."));
    EXPECT_FALSE(system_files().exists(game_folder()) || system_files().exists(shortcut));
    EXPECT_EQ(status(), GameStatus::NotInstalled);
}

} // namespace
} // namespace torvyn::test
