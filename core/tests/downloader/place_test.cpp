/*
 * Places releases into an install folder and checks what ends up there, in the record and in the
 * progress reports. The fixture's place lists a release, stages what the check finds missing and
 * runs place_files. Each call builds on the folder and record left by the one before, so
 * consecutive calls act as updates.
 */
#include "downloader/place.h"

#include "base/digest.h"
#include "delivery.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

class Place : public InstallFolderTest {
protected:
    /// Stages the release's files that are not yet there, and places them.
    DownloadResult<Installed> place(const Tree& release) {
        list_files(release);
        const NeededFiles needed = check_files(pass(), true).value();
        for (const FileEntry* file : needed) {
            write_file(object_path(folder, file->sha256), release.at(file->path));
        }
        // Drops the reports of the check, so that a test sees those of the placing alone.
        reports.set({});
        return place_files(pass(), needed);
    }
};

TEST_F(Place, GivesEachFileItsObjectAndRecordsTheRelease) {
    const Tree release = {{"a", "shared"}, {"deep/er/b", ""}, {"c", "shared"}};
    const Installed record = place(release).value();

    EXPECT_EQ(read_game_files(), release);
    EXPECT_FALSE(files.exists(staging_dir(folder)));
    EXPECT_EQ(read_complete_installed(folder), record);
    const std::uint64_t modified = files.examine(folder / "c")->modified;
    EXPECT_EQ(record.files.at(1), (InstalledFile{"c", 6, hash_bytes("shared"), modified}));
    const auto step = [](int done) { return count_items(TransferPhase::Placing, done, 3); };
    // A step is reported ahead of each file, so the last one reads 2 of 3.
    EXPECT_THAT(reports.get(), testing::ElementsAre(step(0), step(1), step(2)));
}

TEST_F(Place, DeletesStaleFilesAndUnlistedPackagesAndNothingElse) {
    const Tree release = {{"Game/Content/Paks/a.pak", "a"}, {"Content/Paks/b.pak", "b"}};
    // These stay: a package outside Game/Content/Paks, another file type, a package in a
    // subfolder, a folder at a recorded path, and a file that no record names.
    Tree kept = {
        {"Content/Paks/old.pak", ""},
        {"Game/Content/Paks/old.sig", ""},
        {"Game/Content/Paks/x.pak/y.pak", ""},
        {"now a folder/save", ""},
        {"screenshot.png", ""},
    };
    write_tree(folder, kept);
    write_tree(
        folder,
        {{"old/stale", ""}, {"Game/Content/Paks/é.UCAS", ""}, {"Game/Content/Paks/OLD.utoc", ""}});
    write_file(home / "outside", "");
    Installed old;
    // A recorded path is not enough to delete by: one is now a folder, one leads out of the
    // install folder, and content/paks/B.PAK is the listed b.pak in other letter case.
    for (const char* path : {"old/stale", "now a folder", "../outside", "content/paks/B.PAK"}) {
        old.files.push_back({.path = path});
    }
    ASSERT_TRUE(write_installed(folder, old));

    ASSERT_TRUE(place(release));
    kept.insert(release.begin(), release.end());
    EXPECT_EQ(read_game_files(), kept);
    EXPECT_TRUE(files.exists(folder / "old"));
    EXPECT_TRUE(files.exists(home / "outside"));
}

// Seen through the link, a.pak is already right, so the first release succeeds with nothing to
// write, and the recorded stale file and the unlisted package stay. Changed content would have to
// be written behind the link and is refused.
TEST_F(Place, DeletesNothingBehindALink) {
    ASSERT_TRUE(place({{"Game/Content/Paks/a.pak", "a"}, {"Game/stale", ""}}));
    write_file(folder / "Game/Content/Paks/old.pak", "");
    ASSERT_TRUE(files.move(folder / "Game", home / "outside"));
    make_folder_link(folder / "Game", home / "outside");
    const Tree outside = read_tree(home / "outside");

    EXPECT_TRUE(place({{"Game/Content/Paks/a.pak", "a"}}));
    EXPECT_EQ(place({{"Game/Content/Paks/a.pak", "changed"}}).error().text, "unexpected folder");
    EXPECT_EQ(read_tree(home / "outside"), outside);
}

// Stale files have to go before new ones take their place, and emptied folders with them, or data
// could not change its kind.
TEST_F(Place, LetsAFileBecomeAFolderAndAFolderAFile) {
    const Tree releases[] = {
        {{"data", "file"}},
        {{"data/a", "a"}, {"data/deep/b", "b"}, {"data/z", "z"}},
        {{"data", "file again"}},
    };
    for (const Tree& release : releases) {
        EXPECT_TRUE(place(release));
        EXPECT_EQ(read_game_files(), release);
    }
}

TEST_F(Place, StopsUnfinishedAtWhatThePlayerPutInTheWay) {
    ASSERT_TRUE(place({{"a", "old"}, {"data/recorded", ""}}));
    write_tree(folder, {{"data/save", "mine"}, {"notes", "mine"}});

    // The new a arrives and data/recorded goes although data/save blocks the way; what was done is
    // kept, and the record stays incomplete.
    EXPECT_EQ(place({{"a", "new"}, {"data", "file"}}).error().text, "unexpected entry at target");
    EXPECT_EQ(place({{"notes/x", ""}}).error().text, "unexpected folder");
    EXPECT_EQ(read_game_files(), (Tree{{"a", "new"}, {"data/save", "mine"}, {"notes", "mine"}}));
    EXPECT_FALSE(read_installed(folder).value().complete);
}

// Nothing is passed as needed, yet 8 bytes stand where 5 are listed, so the size alone keeps the
// release from being recorded as complete.
TEST_F(Place, RecordsNoFileOfTheWrongSize) {
    list_files({{"a", "right"}});
    write_file(folder / "a", "too long");
    EXPECT_EQ(kind_of(place_files(pass(), {})), Kind::Corrupt);
    EXPECT_FALSE(read_complete_installed(folder));
}

TEST_F(Place, WaitsForAFileThatAnotherProgramHolds) {
    if (!ON_WINDOWS) GTEST_SKIP() << "Only Windows keeps an open file from being replaced.";
    ASSERT_TRUE(place({{"a", "old"}}));
    auto holder = hold_file_open(folder / "a");
    EXPECT_EQ(kind_of(place({{"a", "new"}})), Kind::Io);

    // The simulated wait lets go of the file, so the next try succeeds.
    machine.wait = [&](Duration, const TransferControl&) { holder.reset(); };
    EXPECT_TRUE(place({{"a", "new"}}));
    EXPECT_EQ(read_file(folder / "a"), "new");
}

TEST_F(Place, WaitsForASharedObjectThatAnotherProgramHoldsBeforeCopyingIt) {
    const Path object = object_path(folder, hash_bytes("shared"));
    // Placing on its own first proves the object; the copy for the first file then opens it.
    std::atomic<int> opens = 0;
    files.hook = [&](std::string_view operation, const Path& path) {
        // The path is compared first, so opens counts this object alone: open 1 passes, 2 and 3
        // fail, 4 succeeds, which gives the waits of 100 ms and 200 ms.
        const bool held = operation == "open" && path == object && ++opens >= 2 && opens <= 3;
        return held ? fault(IoErrorKind::SharingViolation) : IoResult<void>();
    };
    EXPECT_TRUE(place({{"a", "shared"}, {"b", "shared"}}));
    EXPECT_EQ(read_game_files(), (Tree{{"a", "shared"}, {"b", "shared"}}));
    EXPECT_THAT(waits.get(), testing::ElementsAre(100ms, 200ms));
}

} // namespace
} // namespace torvyn::test
