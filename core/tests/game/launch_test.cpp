/*
 * Installs a demo game from a local studio server and checks how it is started, updated, moved and
 * removed. SetUp publishes build b7, requests the manifest and installs; play then orders the game
 * to quit, launches it, waits for its end and returns what the game reported about its own start.
 * Tests of a refusal change the stored manifest, or publish another build while the game runs.
 */
#include "game/launch.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "api/manifest_request.h"
#include "downloader/install_task.h"
#include "game/move.h"
#include "game/uninstall.h"
#include "platform/folders.h"
#include "studio/game_run.h"
#include "studio_fixture/local_studio.h"
#include "support/faulty_files.h"
#include "support/machine.h"
#include "support/sandbox.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Absent arguments give the default map, an empty list gives none. A reserved name is dropped
// whatever its letter case when an equals sign follows, even inside a longer word;
// "-kestrunebuild" without one stays.
TEST(LaunchArguments, DefaultOnlyWhenAbsentAndLoseTheReservedOnes) {
    EXPECT_THAT(build_launch_arguments(std::nullopt, {"-windowed", "-KESTRUNEBUILD=x",
                                                      "-kestrunebuild", "foo-kestrunehandover=1"}),
                ElementsAre("/Game/Maps/MainMenu", "-windowed", "-kestrunebuild"));
    EXPECT_THAT(build_launch_arguments(std::vector<std::string>(), {}), IsEmpty());
}

/// The demo game, installed from the local studio.
class InstalledGame : public testing::Test {
protected:
    void SetUp() override {
        server.publish(
            {{"Bin/game.exe", read_demo_game()}}, {.build = "b7", .arguments = {{"-map"}}});
        manifest = request_manifest(client, server.token(), BUILTIN_GAME_ID).value();
        ASSERT_EQ(install(), "Installed");
    }

    std::string install() const {
        const auto result = run_install_task({
            .api_client = client,
            .session_token = server.token(),
            .game_id = std::string(BUILTIN_GAME_ID),
            .install_path = folder,
            .live_transfer = new_live_transfer(),
            .control = std::make_shared<TransferControl>(),
        });
        return result ? result->outcome : result.error();
    }

    auto launch(const std::vector<std::string>& options = {}) const {
        return launch_game(
            folder, "Kestrune", manifest, options, {.build = "b7", .handover = "h-1"});
    }

    studio::GameRun play(const std::vector<std::string>& options = {}) const {
        // The order is given before the start, so the game ends by itself and watch_game_exit can
        // return.
        EXPECT_TRUE(studio::order_game(folder, studio::GameOrder::Quit));
        watch_game_exit(*launch(options).value());
        return studio::wait_for_game_run(folder).value();
    }

    Sandbox sandbox;
    TemporaryFolder home;
    // Members are built from top to bottom: folder needs home, and client needs the URL of server.
    Path folder = home / "Kestrune";
    LocalStudio server;
    ApiClient client = build_api_client(CLIENT_VERSION, server.url());
    Manifest manifest;
};

TEST_F(InstalledGame, ReceivesExactlyItsCommandLine) {
    const studio::GameRun run = play({"two wörds", R"(say\"hi)"});
    const std::string user_folder = to_text(get_saved_games_dir("Kestrune").value());

    EXPECT_THAT(run.arguments, ElementsAre("-map", "two wörds", R"(say\"hi)", "-KestruneBuild=b7",
                                           "-KestruneHandover=h-1", "-UserDir=" + user_folder));
    EXPECT_EQ(system_files().resolve(to_path(run.working_folder)).value(),
              system_files().resolve(folder).value());
    if (!ON_WINDOWS) return;
    // The argument with a space is quoted whole, while -UserDir has just its value quoted. In the
    // other one the backslash before the quote is doubled and the quote escaped, which makes three
    // backslashes in a row.
    EXPECT_EQ(run.command_line, fmt::format(R"("{}" -map "two wörds" say\\\"hi -KestruneBuild=b7 )"
                                            R"(-KestruneHandover=h-1 -UserDir="{}")",
                                            to_text(folder / "Bin" / "game.exe"), user_folder));
}

TEST_F(InstalledGame, StartsWithoutAUserFolderThatCannotBeMade) {
    const Path user_folder = get_saved_games_dir("Kestrune").value();
    ASSERT_TRUE(system_files().remove_empty_folder(user_folder));
    // A file now takes the folder's name, so -UserDir is left out and the handover comes last.
    write_file(user_folder, "in the way");
    EXPECT_EQ(play().arguments.back(), "-KestruneHandover=h-1");
}

TEST_F(InstalledGame, DoesNotStartForAnotherBuildOrABadTarget) {
    manifest.launch = "missing.exe";
    EXPECT_FALSE(launch());
    // The path leads back to the real program, yet its ".." is enough to refuse it.
    manifest.launch = "../Kestrune/Bin/game.exe";
    EXPECT_EQ(launch().error(), R"(unsafe path "../Kestrune/Bin/game.exe")");
    // The launch helper asks for b7. The bad path is still set, so this error shows that the build
    // is compared first.
    manifest.build = "b8";
    EXPECT_EQ(launch().error(), "Build changed during launch");
}

TEST_F(InstalledGame, IsNotUpdatedWhileItRuns) {
    ASSERT_TRUE(studio::order_game(folder, studio::GameOrder::Stay));
    const auto game = launch().value();
    // Waits until the game has started, or the update could finish before the program is in use.
    EXPECT_TRUE(studio::wait_for_game_run(folder));
    server.publish({{"Bin/game.exe", "newer"}}, {.build = "b8"});
    EXPECT_EQ(install(), "Ensure the game is closed and folder is writable.");
    EXPECT_EQ(read_complete_installed(folder).value_or(Installed()).build, "b7");

    ASSERT_TRUE(studio::order_game(folder, studio::GameOrder::Quit));
    watch_game_exit(*game);
    EXPECT_EQ(install(), "Installed");
}

TEST_F(InstalledGame, StillStartsAfterAMoveByCopyAndCanThenBeRemoved) {
    FaultyFiles files;
    files.hook = [renames = 0](std::string_view operation, const Path&) mutable {
        // The first move alone fails, which forces the copy; later moves pass.
        return operation == "move" && renames++ == 0 ? fault(IoErrorKind::Other) : IoResult<void>();
    };
    MoveControl control;
    ASSERT_TRUE(move_game(folder, home / "Spiele/Kestrune", control, files));
    // The helpers read this member, so from here on they use the new place.
    folder = home / "Spiele/Kestrune";

    // "Verified" instead of "Installed" shows that the copied files already match the release.
    EXPECT_EQ(install(), "Verified");
    EXPECT_EQ(play().arguments.front(), "-map");
    EXPECT_TRUE(uninstall_game(folder, "Kestrune"));
    EXPECT_THAT(read_tree(home.path()), IsEmpty());
}

} // namespace
} // namespace torvyn::test
