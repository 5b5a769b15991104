#include "downloader/install_folder.h"
#include "platform/process.h"
#include "scenario.h"
#include "studio/game_run.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

using studio::GameOrder;

class Play : public Scenario {
protected:
    Play() {
        start_with_game(make_playable_game());
        order(GameOrder::Stay);
    }

    void order(GameOrder order) { ASSERT_TRUE(studio::order_game(game_folder(), order)); }

    std::vector<std::string> wait_for_game() {
        EXPECT_TRUE(ui().wait_until([&] { return state().game_running; }));
        return studio::wait_for_game_run(game_folder()).value().arguments;
    }

    void end_game() {
        order(GameOrder::Quit);
        ui().settle();
    }
};

TEST_F(Play, TheWindowMakesWayForTheGameAndReturnsAfterIt) {
    send(Message::LaunchArgumentsChanged{"-windowed  -log"});
    send(Message::LaunchArgumentsSaved{});
    send(Message::PlayPressed{});
    EXPECT_EQ(status(), GameStatus::Starting);
    send(Message::PlayPressed{});

    const auto arguments = wait_for_game();
    ASSERT_THAT(studio.handovers(), SizeIs(1));
    const std::string handover = "-KestruneHandover=" + studio.handovers()[0].value;
    EXPECT_THAT(arguments, ElementsAre("/Game/Maps/MainMenu", "-windowed", "-log",
                                       "-KestruneBuild=1.0.0", handover, StartsWith("-UserDir=")));
    EXPECT_EQ(status(), GameStatus::Running);
    EXPECT_FALSE(desktop().window);

    end_game();
    EXPECT_EQ(status(), GameStatus::Ready);
    EXPECT_TRUE(desktop().window);
}

TEST_F(Play, FromTheTrayAndNothingTouchesTheGameWhileItRuns) {
    send(Message::OnGameLaunchSelected{OnGameLaunch::Open});
    send(Message::ClosePressed{});
    ui().choose_tray_item("Play KESTRUNE");
    wait_for_game();
    EXPECT_TRUE(desktop().window);

    send(Message::UninstallConfirmed{});
    send(Message::InstallFolderPicked{disk / "Elsewhere"});
    send(Message::UpdateClientPressed{});
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Error: Cannot move now")));
    EXPECT_EQ(state().update_notice, "Finish the current game or transfer, then try again.");
    end_game();
    EXPECT_TRUE(read_complete_installed(game_folder()));
}

TEST_F(Play, TheLauncherCanLeaveTheGameRunningAlone) {
    send(Message::OnGameLaunchSelected{OnGameLaunch::Quit});
    run(Message::PlayPressed{});
    EXPECT_TRUE(desktop().exited);
    ASSERT_TRUE(studio::wait_for_game_run(game_folder()));
    EXPECT_TRUE(is_process_running_in(game_folder()));
    order(GameOrder::Quit);
    EXPECT_TRUE(wait_until([&] { return !is_process_running_in(game_folder()); }));
}

TEST_F(Play, ARefusedTicketBringsTheNewReleaseToLight) {
    studio.publish(make_playable_game(), {.version = "1.1.0"});
    run(Message::PlayPressed{});
    EXPECT_EQ(status(), GameStatus::UpdateReady);
}

TEST_F(Play, StartsNothingFromAFolderThatHasChanged) {
    ASSERT_TRUE(system_files().remove_file(game_folder() / "Game.exe"));
    run(Message::PlayPressed{});
    EXPECT_EQ(status(), GameStatus::Ready);
    EXPECT_THAT(take_toasts(), ElementsAre("Error: Launch failed / "
                                           "Verify the installed game files and try again."));

    ASSERT_TRUE(system_files().remove_file(record_path(game_folder())));
    run(Message::PlayPressed{});
    EXPECT_EQ(status(), GameStatus::NotInstalled);
    EXPECT_THAT(take_toasts(), IsEmpty());
}

} // namespace
} // namespace torvyn::test
