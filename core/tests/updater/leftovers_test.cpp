/*
 * Tests which files the two cleanups delete after updates: staged copies beside the executable,
 * and old builds in the updates folder. Each test lays out names that must stay among names that
 * must go, runs the cleanup and compares the whole tree, so a file too many or too few fails.
 */
#include <gtest/gtest.h>

#include "support/machine.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "updater/download.h"
#include "updater/leftovers.h"

namespace torvyn::test {
namespace {

// Each file holds its own name, so contents that ended up under another name would show.
Tree name_files(std::initializer_list<std::string> names) {
    Tree files;
    for (const std::string& name : names) {
        files[name] = name;
    }
    return files;
}

TEST(UpdateLeftovers, AreOnlyTheCopiesStagedBesideThisExecutable) {
    const TemporaryFolder folder;
    const Path exe = folder / "launcher/TorvynClient.exe";
    // Near misses of the deleted pattern: no number, a number with a letter, an ending after .tmp,
    // a folder with a matching name, another program's name. The two names written afterwards
    // match, one of them only if letter case is ignored.
    const Tree stays = name_files({
        "TorvynClient.exe",
        "TorvynClient.exe.old",
        "TorvynClient.update-.tmp",
        "TorvynClient.update-1a.tmp",
        "TorvynClient.update-12.tmp.partial",
        "TorvynClient.update-14.tmp/inside",
        "Other.update-12.tmp",
        "TorvynClient-1.0.4.exe",
    });
    write_tree(exe.parent_path(), stays);
    write_tree(exe.parent_path(),
               name_files({"TorvynClient.update-12.tmp", "torvynclient.UPDATE-4242.TMP"}));

    remove_staged_copies(exe);

    EXPECT_EQ(read_tree(exe.parent_path()), stays);
}

TEST(UpdateLeftovers, AreOnlyTheBuildsThatAreNoNewerThanThisLauncher) {
    const Sandbox sandbox;
    // Builds up to 1.0.5 must go and 1.0.6 must stay, so these names have to move along with the
    // launcher's own version. 1.0.10 is newer by number, though not as text. Folders, unknown
    // endings and versions without three numbers stay too.
    const Tree stays = name_files({
        "TorvynClient-1.0.6.exe",
        "TorvynClient-1.0.10.zip.partial",
        "TorvynClient-2.0.0.AppImage",
        "TorvynClient-1.0.4.dmg/inside",
        "TorvynClient-1.0.4.msi",
        "TorvynClient-1.0.exe",
        "TorvynClient-beta.exe",
        "TorvynClient.update-12.tmp",
        "notes.txt",
    });
    write_tree(get_updates_dir(), stays);
    write_tree(get_updates_dir(),
               name_files({"TorvynClient-1.0.4.exe", "TorvynClient-1.0.5.tar.gz",
                           "TorvynClient-0.9.9.AppImage.partial", "torvynclient-1.0.5.EXE"}));

    remove_outdated_builds();

    EXPECT_EQ(read_tree(get_updates_dir()), stays);
}

TEST(UpdateLeftovers, AreNeverDeletedThroughALink) {
    const TemporaryFolder folder;
    write_tree(folder.path(), {{"launcher/TorvynClient.update-12.tmp", ""}, {"target/kept", ""}});
    // The link's name matches the pattern, yet both the link and its target must remain. The plain
    // file beside it goes, which proves that the cleanup ran.
    make_folder_link(folder / "launcher/TorvynClient.update-13.tmp", folder / "target");

    remove_staged_copies(folder / "launcher/TorvynClient.exe");

    EXPECT_EQ(read_tree(folder / "launcher"), (Tree{{"TorvynClient.update-13.tmp", "<link>"}}));
    EXPECT_EQ(read_tree(folder / "target"), (Tree{{"kept", ""}}));
}

} // namespace
} // namespace torvyn::test
