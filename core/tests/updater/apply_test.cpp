/*
 * Tests the replacement of the launcher's executable at two levels. ExecutableSwap calls
 * replace_client_exe on small text files, through a file system whose operations a hook can fail,
 * and checks the message and what is left on the disk. RunningLauncher runs a real program that
 * updates itself from a local server, and reads the started.txt and failure.txt found beside it
 * afterwards.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/digest.h"
#include "platform/executable.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "studio_fixture/local_studio.h"
#include "support/faulty_files.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "support/wait.h"
#include "updater/apply.h"

namespace torvyn::test {
namespace {

/// A swap whose new build is no program, so that it never gets past the restart.
class ExecutableSwap : public testing::Test {
protected:
    ExecutableSwap() {
        write_file(exe, "old");
        write_file(downloaded, "new");
    }

    // The digest is that of the text the fixture wrote, so a test that rewrites the download makes
    // the two disagree. Reading error() relies on the swap failing, as it does here at the restart
    // at the latest.
    std::string swap() {
        return replace_client_exe(exe, get_old_exe_path(exe), downloaded, hash_bytes("new"), files)
            .error();
    }

    Tree read_launcher_folder() const { return read_tree(exe.parent_path()); }

    const Tree untouched = {{"TorvynClient.exe", "old"}};
    // Stands before the two paths because members are initialized in this order and both are built
    // from it.
    TemporaryFolder folder;
    const Path exe = folder / "launcher/TorvynClient.exe";
    const Path downloaded = folder / "download.exe";
    FaultyFiles files;
};

TEST_F(ExecutableSwap, RefusesAFileThatChangedAfterItsDownload) {
    write_file(downloaded, "changed");
    EXPECT_EQ(swap(), "The downloaded update changed. Download it again.");
    EXPECT_EQ(read_launcher_folder(), untouched);
}

// An executable already under the .old name is neither overwritten nor deleted: the swap stops and
// both files keep their contents.
TEST_F(ExecutableSwap, RefusesWhileAnEarlierExecutableIsStillThere) {
    write_file(get_old_exe_path(exe), "older");
    EXPECT_EQ(swap(), "Cannot replace the launcher. Close other copies and try again.");
    EXPECT_EQ(read_launcher_folder(),
              (Tree{{"TorvynClient.exe", "old"}, {"TorvynClient.exe.old", "older"}}));
}

TEST_F(ExecutableSwap, LeavesTheOldExecutableWhicheverOperationFails) {
    std::set<std::string> failures;
    // Each round fails one operation, the one whose number is `failing`, while `seen` counts them.
    // If an undisturbed swap makes 9 operations, rounds 0 to 8 fail one each; round 9 fails none,
    // leaves `seen` at 9 and ends the loop. That last round reaches the restart, which fails
    // because the new build is no program.
    for (int failing = 0, seen = 0; failing <= seen; ++failing) {
        seen = 0;
        files.hook = [&](std::string_view, const Path&) {
            return seen++ == failing ? fault(IoErrorKind::Other) : IoResult<void>();
        };
        failures.insert(swap());
        EXPECT_EQ(read_file(exe), "old") << failing;
        EXPECT_EQ(read_file(downloaded), "new") << failing;

        // What a round leaves behind, such as an .old file, would make the next swap refuse at
        // once. The cleaning goes through the real file system, as the hook is still set on
        // `files`.
        system_files().remove_tree(exe.parent_path()).ignore();
        write_file(exe, "old");
    }
    // Several operations share a message, and the set keeps each once. A message that is missing
    // or new fails the test.
    EXPECT_THAT(
        failures,
        testing::UnorderedElementsAre(
            "Cannot stage the update in the launcher folder.", "Cannot read the downloaded update.",
            "Cannot write the update. Check free space.",
            "Cannot replace the launcher. Close other copies and try again.",
            "Could not apply the update. The previous version was restored.",
            "Could not restart. The previous version was restored."));
}

TEST_F(ExecutableSwap, SaysSoWhenNothingCanBePutBack) {
    // Operations reported with `exe` as their path fail, so neither the new build nor the old one
    // can be put there. The old build must then survive under its .old name.
    files.hook = [&](std::string_view, const Path& path) {
        return path == exe ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
    };
    EXPECT_EQ(swap(), "Could not restore the previous launcher.");
    EXPECT_EQ(read_launcher_folder(), (Tree{{"TorvynClient.exe.old", "old"}}));
}

class RunningLauncher : public testing::Test {
protected:
    RunningLauncher() {
        write_file(exe, old_build);
        system_files().make_executable(exe).ignore();
    }

    // Waits for this process only. A copy that it starts in turn may still be on its way when this
    // returns, which is why has_started_with polls.
    int run(std::vector<std::string> arguments) const {
        return *start_process({.program = exe, .arguments = std::move(arguments)}).value()->wait();
    }

    bool has_started_with(std::string_view argument) const {
        return wait_until([&] {
            return system_files().read(folder / "started.txt").value_or("") == argument;
        });
    }

    // Declared first, so it is destroyed last: the turn at the profile is handed on only when the
    // server and the folder are gone.
    Sandbox sandbox;
    LocalStudio server;
    TemporaryFolder folder;
    const Path exe = folder / "TorvynClient.exe";
    const std::string old_build = read_file(find_helper_program("small_launcher"));
};

TEST_F(RunningLauncher, ReplacesItselfAndStartsTheNewCopy) {
    // The loader ignores bytes after the end of an executable, so this build still runs while its
    // contents and digest differ from the old one's.
    const std::string new_build = old_build + "9.0.0";
    server.publish_launcher(new_build, {.version = "9.0.0"});

    ASSERT_EQ(run({"update", server.url()}), 0) << read_file(folder / "failure.txt");

    EXPECT_TRUE(has_started_with("--post-update"));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both programs in full on a
    // failure.
    EXPECT_TRUE(read_file(exe) == new_build);
    EXPECT_TRUE(read_file(get_old_exe_path(exe)) == old_build);
    EXPECT_TRUE(read_tree(get_config_dir()).empty());
}

TEST_F(RunningLauncher, StillWorksAfterEveryKindOfBadUpdate) {
    const auto build = server.publish_launcher("no program", {.version = "9.0.0"});
    // The digest is right, and 86 letters with two padding signs are well-formed base64 for 64
    // bytes, so this feed is turned down at the signature and not before.
    const std::string unsigned_feed = fmt::format(
        R"(["9.0.0", [], {{"windows-x64": ["{}", "{}", "{}=="]}}])", server.url(build.address),
        build.sha256, std::string(86, 'A'));
    const std::tuple<std::string, studio::Fault, std::string_view> cases[] = {
        {build.address, {.corrupt_at = 3}, "update SHA-256 mismatch"},
        {"latest.json", {.body = unsigned_feed}, "update signature verification failed"},
        {build.address, {.cut_after = 3}, "interrupted update download"},
        {build.address, {}, "Could not restart. The previous version was restored."},
    };
    // The rounds share one executable, so each also shows that it survived the round before. The
    // last case has an empty fault: the download passes its checks, and only the restart fails, on
    // a build that is no program.
    for (const auto& [path, fault, text] : cases) {
        server.add_fault(path, fault, {.times = 1});
        EXPECT_EQ(run({"update", server.url()}), 1);
        EXPECT_TRUE(read_tree(folder.path()) ==
                    (Tree{{"TorvynClient.exe", old_build}, {"failure.txt", std::string(text)}}))
            << text << ", not " << read_file(folder / "failure.txt");
    }
    EXPECT_EQ(run({"--again"}), 0);
    EXPECT_TRUE(has_started_with("--again"));
}

} // namespace
} // namespace torvyn::test
