#include <gtest/gtest.h>

#include "platform/command_line.h"
#include "platform/executable.h"
#include "platform/files.h"
#include "platform/single_instance.h"
#include "support/machine.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

/// Each test runs its own copy of the probe, in "Game/Bin".
class Processes : public testing::Test {
protected:
    Processes() {
        EXPECT_TRUE(system_files().create_folders(probe.parent_path()));
        EXPECT_TRUE(system_files().copy(find_helper_program("probe"), probe));
    }

    std::unique_ptr<Process> start(const std::string& mode) const {
        return start_process({probe, {mode}, std::nullopt, folder.path()}).value();
    }

    void stop(Process& waiting) const {
        write_file(folder / "stop", "");
        EXPECT_EQ(waiting.wait(), 0);
    }

    TemporaryFolder folder;
    Path probe = folder / "Game/Bin/probe.exe";
};

TEST(CommandLine, QuotesOnlyWhatNeedsItAndLeavesTheRawArgument) {
    EXPECT_EQ(build_command_line({.program = "game.exe",
                                  .arguments = {"-a", "", "b c", R"(d"e)", R"(f g\)"},
                                  .raw_argument = R"(-Dir="C:\A B")"}),
              R"("game.exe" -a "" "b c" d\"e "f g\\" -Dir="C:\A B")");
}

TEST_F(Processes, ArgumentsArriveAsTheyWereGiven) {
    const Command command{
        .program = probe,
        .arguments = {"record", "", "a b", "\t", R"(\"q\\" \)", R"(c:\d\)", "é&%x%"},
        .raw_argument = R"(-UserDir="A B")",
        .working_folder = folder.path(),
    };
    EXPECT_EQ(start_process(command).value()->wait(), 7);
    EXPECT_EQ(read_file(folder / "arguments.txt"),
              "\na b\n\t\n\\\"q\\\\\" \\\nc:\\d\\\né&%x%\n-UserDir=A B\n");
}

TEST_F(Processes, AStartThatCannotWorkFailsAtOnce) {
    EXPECT_EQ(start_process({.program = folder / "none.exe"}).error().kind, IoErrorKind::NotFound);
    EXPECT_FALSE(start_process({.program = probe, .arguments = {std::string("a\0b", 3)}}));
}

TEST_F(Processes, FindsAProgramThatRunsInAFolder) {
    write_file(folder / "Gam/a", "");
    make_folder_link(folder / "link", folder / "Game");
    EXPECT_FALSE(is_process_running_in(folder / "Game"));

    const auto process = start("wait");
    EXPECT_TRUE(wait_until([&] { return is_process_running_in(folder / "Game"); }));
    for (const auto* name : {"Game/", "Game/Bin", "Gam/../Game", "link"}) {
        EXPECT_TRUE(is_process_running_in(folder / name)) << name;
    }
    EXPECT_EQ(is_process_running_in(folder / "gAME"), ON_WINDOWS);
    EXPECT_FALSE(is_process_running_in(folder / "Gam"));
    EXPECT_FALSE(is_process_running_in(folder / "missing"));

    stop(*process);
    EXPECT_TRUE(wait_until([&] { return !is_process_running_in(folder / "Game"); }));
}

TEST_F(Processes, ASecondStartFindsTheGuardTakenAndAsksForTheWindow) {
    const Sandbox sandbox;
    const auto guard = take_instance_guard();
    ASSERT_TRUE(guard);
    signal_show_event();
    create_show_event();
    EXPECT_FALSE(poll_show_event());

    EXPECT_EQ(start("second-start")->wait(), 0);
    EXPECT_EQ(start("second-start")->wait(), 0);
    create_show_event();
    EXPECT_TRUE(poll_show_event());
    EXPECT_FALSE(poll_show_event());
}

TEST_F(Processes, AStartedProgramDoesNotKeepTheGuard) {
    const Sandbox sandbox;
    auto guard = take_instance_guard().value();
    const auto process = start("wait");
    guard.reset();
    EXPECT_TRUE(take_instance_guard());
    stop(*process);
}

TEST_F(Processes, RemovesThePreviousExecutableButNoFolderOfThatName) {
    const Path old = folder / "Game/Bin/probe.exe.old";
    write_file(old, "previous");
    EXPECT_EQ(start("tidy")->wait(), 1);
    EXPECT_FALSE(system_files().exists(old));

    EXPECT_TRUE(system_files().create_folder(old));
    EXPECT_EQ(start("tidy")->wait(), 0);
    EXPECT_TRUE(system_files().exists(old));
}

TEST(Executable, OnlyItsFileNameMarksAnInstaller) {
    for (const auto* name : {"TorvynClient-Setup.exe", "SETUP.EXE", "TorvynClientInstaller.exe"}) {
        EXPECT_TRUE(is_installer_exe_name(name)) << name;
    }
    for (const auto* name : {"TorvynClient.exe", "install.exe", "Setup/TorvynClient.exe", ""}) {
        EXPECT_FALSE(is_installer_exe_name(name)) << name;
    }
}

} // namespace
} // namespace torvyn::test
