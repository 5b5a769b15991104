#include <algorithm>
#include <iterator>

#include <gmock/gmock.h>

#include "base/units.h"
#include "platform/files.h"
#include "support/faulty_files.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

class Files : public testing::Test {
protected:
    FileSystem& files = system_files();
    TemporaryFolder folder;
};

template <typename T>
std::optional<IoErrorKind> kind_of(const IoResult<T>& result) {
    return result ? std::nullopt : std::optional(result.error().kind);
}

TEST_F(Files, EachOpenModeTreatsAnExistingFileInItsOwnWay) {
    const std::pair<OpenMode, std::string> cases[] = {
        {OpenMode::Write, "XYcd"}, {OpenMode::Replace, "XY"}, {OpenMode::Append, "abcdXY"}};
    for (const auto& [mode, expected] : cases) {
        write_file(folder / "a", "abcd");
        EXPECT_TRUE(files.open(folder / "a", mode).value()->write("XY"));
        EXPECT_EQ(read_file(folder / "a"), expected);
    }
    EXPECT_EQ(kind_of(files.open(folder / "a", OpenMode::CreateNew)), IoErrorKind::AlreadyExists);
    EXPECT_FALSE(files.open(folder / "a", OpenMode::Read).value()->write("XY"));
}

TEST_F(Files, OpensAsPlainOnlyARegularFileWithOneNameAndLeavesAnythingElseAsItWas) {
    write_tree(folder.path(), {{"plain", "abcd"}, {"outside", "12345"}, {"folder/a", "1"}});
    make_hard_link(folder / "hard link", folder / "outside");
    make_folder_link(folder / "folder link", folder / "folder");
    std::vector<std::string> foreign = {"hard link", "folder link", "folder"};
    if (!ON_WINDOWS) {
        // Wine makes a link to a file from the Linux side look like a plain file.
        make_folder_link(folder / "file link", folder / "outside");
        make_fifo(folder / "fifo");
        EXPECT_EQ(files.examine(folder / "fifo").value().kind, FileKind::Other);
        foreign.insert(foreign.end(), {"file link", "fifo"});
    }
    for (const OpenMode mode :
         {OpenMode::Read, OpenMode::Write, OpenMode::Replace, OpenMode::Append}) {
        EXPECT_TRUE(files.open_plain(folder / "plain", mode));
        for (const std::string& name : foreign) {
            EXPECT_EQ(kind_of(files.open_plain(folder / name, mode)), IoErrorKind::NotPlain)
                << name;
        }
    }
    EXPECT_EQ(read_file(folder / "plain"), "");
    EXPECT_EQ(read_file(folder / "outside"), "12345");
    EXPECT_EQ(read_tree(folder / "folder"), (Tree{{"a", "1"}}));
}

TEST_F(Files, RemovesANameMarkedReadOnlyAndLeavesTheMarkOnItsFile) {
    write_file(folder / "outside", "1");
    make_read_only(folder / "outside");
    EXPECT_TRUE(files.examine(folder / "outside").value().read_only);
    make_hard_link(folder / "name", folder / "outside");
    EXPECT_TRUE(files.remove_file(folder / "name"));
    EXPECT_FALSE(files.exists(folder / "name"));
    EXPECT_TRUE(files.examine(folder / "outside").value().read_only);
    EXPECT_EQ(files.count_links(folder / "outside").value(), 1U);

    EXPECT_TRUE(files.make_writable(folder / "outside"));
    EXPECT_FALSE(files.examine(folder / "outside").value().read_only);
}

TEST_F(Files, MakesWritableOnlyAPlainFileAndLeavesAnyOtherMarked) {
    write_tree(folder.path(), {{"plain", "1"}, {"outside", "12345"}, {"folder/a", "2"}});
    make_read_only(folder / "plain");
    make_read_only(folder / "outside");
    make_hard_link(folder / "hard link", folder / "outside");
    make_folder_link(folder / "folder link", folder / "folder");
    std::vector<std::string> refused = {"hard link", "folder link", "folder"};
    if (!ON_WINDOWS) {
        // Wine makes a link to a file from the Linux side look like a plain file.
        write_file(folder / "linked", "678");
        make_read_only(folder / "linked");
        make_folder_link(folder / "file link", folder / "linked");
        refused.emplace_back("file link");
    }
    for (const std::string& name : refused) {
        EXPECT_EQ(kind_of(files.make_writable(folder / name)), IoErrorKind::NotPlain) << name;
    }
    EXPECT_TRUE(files.examine(folder / "outside").value().read_only);
    EXPECT_EQ(read_file(folder / "outside"), "12345");
    if (!ON_WINDOWS) {
        EXPECT_TRUE(files.examine(folder / "linked").value().read_only);
    }

    EXPECT_TRUE(files.make_writable(folder / "plain"));
    EXPECT_FALSE(files.examine(folder / "plain").value().read_only);
}

TEST_F(Files, IdentifiesAFileByWhatItIsWhateverItsName) {
    write_tree(folder.path(), {{"a", "1"}, {"b", "1"}, {"folder/c", "2"}});
    make_hard_link(folder / "second name", folder / "a");
    const auto identify = [&](const char* name) -> IoResult<FileId> {
        return TRY(files.identify(folder / name)).id;
    };
    const FileId a = identify("a").value();
    EXPECT_NE(identify("b").value(), a);
    EXPECT_EQ(identify("second name").value(), a);

    const auto opened = files.open(folder / "a", OpenMode::Read).value();
    EXPECT_TRUE(files.move(folder / "a", folder / "moved"));
    EXPECT_TRUE(files.move(folder / "b", folder / "a"));
    EXPECT_EQ(opened->identify().value(), a);
    EXPECT_NE(identify("a").value(), a);

    // Whatever the number of its own entry, no link and no folder has a file's identity.
    make_folder_link(folder / "folder link", folder / "folder");
    std::vector<const char*> no_files = {"folder", "folder link"};
    if (!ON_WINDOWS) {
        make_folder_link(folder / "file link", folder / "moved");
        no_files.push_back("file link");
    }
    for (const char* name : no_files) {
        const auto found = identify(name);
        EXPECT_TRUE(!found && found.error().kind == IoErrorKind::NotPlain) << name;
    }
}

TEST_F(Files, TellsAFileMadeAgainAtOnceFromTheOneWhoseNumberItTook) {
    // ext4 gives a deleted file's inode to the next file made in its folder, and a birth time
    // within the same few milliseconds.
    const Path path = folder / "a";
    const auto make_and_identify = [&] {
        return files.open(path, OpenMode::CreateNew).value()->identify().value();
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        const FileId first = make_and_identify();
        if (first.generation == 0) GTEST_SKIP() << "This disk keeps no generations.";
        ASSERT_TRUE(files.remove_file(path));
        const FileId second = make_and_identify();
        EXPECT_NE(second, first);
        ASSERT_TRUE(files.remove_file(path));
    }
}

TEST_F(Files, WritesAtAnOffsetAndResizes) {
    const auto file = files.open(folder / "a", OpenMode::CreateNew).value();
    EXPECT_TRUE(file->resize(6) && file->seek(2) && file->write("xy") && file->flush());
    EXPECT_EQ(read_file(folder / "a"), std::string("\0\0xy\0\0", 6));

    EXPECT_TRUE(file->seek(4 * GIB) && file->write("z"));
    EXPECT_EQ(files.examine(folder / "a").value().size, 4 * GIB + 1);
    EXPECT_LT(files.measure_allocation(folder / "a").value(), GIB);
}

TEST_F(Files, ReadsBackALargeFile) {
    const std::string bytes = make_random_bytes(16 * MIB + 3);
    write_file(folder / "a", bytes);
    EXPECT_TRUE(read_file(folder / "a") == bytes);
}

TEST_F(Files, ErrorsHaveAKindAndAText) {
    const auto missing = files.read(folder / "no/such");
    EXPECT_EQ(kind_of(missing), IoErrorKind::NotFound);
    EXPECT_THAT(
        missing.error().message, testing::AllOf(testing::Ne(""), Not(testing::EndsWith("\n"))));
    EXPECT_EQ(kind_of(files.list(folder / "none")), IoErrorKind::NotFound);
    EXPECT_EQ(kind_of(files.list("")), IoErrorKind::NotFound);
    EXPECT_EQ(kind_of(files.list_names(folder / "none")), IoErrorKind::NotFound);
    EXPECT_EQ(kind_of(files.remove_tree(folder / "none")), IoErrorKind::NotFound);
    EXPECT_EQ(kind_of(files.create_folder(folder.path())), IoErrorKind::AlreadyExists);

    write_file(folder / "file", "x");
    EXPECT_FALSE(files.create_folders(folder / "file"));
    EXPECT_FALSE(files.create_folders(folder / "file/below"));
    EXPECT_FALSE(files.remove_tree(folder / "file"));
}

TEST_F(Files, TellsTimesToTheMillisecond) {
    write_file(folder / "a", "abc");
    set_modified_time(folder / "a", 1'700'000'000'123);
    for (const FileStatus& status :
         {files.examine(folder / "a").value(), files.examine_target(folder / "a").value(),
          files.list(folder.path()).value().at(0).status,
          files.identify(folder / "a").value().status}) {
        EXPECT_EQ(status.modified, 1'700'000'000'123U);
        EXPECT_EQ(status.size, 3U);
    }
}

TEST_F(Files, ListsTheNamesThatTheListingGives) {
    write_tree(folder.path(), {{"a", "1"}, {"é", "2"}, {"folder/b", "3"}});
    make_folder_link(folder / "link", folder / "folder");
    const auto entries = files.list(folder.path()).value();
    const auto names = files.list_names(folder.path()).value();
    std::vector<std::string> listed;
    std::vector<std::string> named;
    std::ranges::transform(entries, std::back_inserter(listed), [](const FolderEntry& entry) {
        return to_text(entry.name);
    });
    std::ranges::transform(names, std::back_inserter(named), to_text);
    EXPECT_THAT(named, testing::UnorderedElementsAreArray(listed));
    EXPECT_EQ(listed.size(), 4U);
}

TEST_F(Files, MovesAndCopiesReplaceTheirDestination) {
    write_tree(folder.path(), {{"a", "1"}, {"b", "222"}, {"c", "333"}, {"d/e", "4"}});
    EXPECT_TRUE(files.copy(folder / "a", folder / "b"));
    EXPECT_FALSE(files.copy(folder / "a", folder / "a"));
    EXPECT_TRUE(files.move(folder / "a", folder / "c"));
    EXPECT_TRUE(files.move(folder / "d", folder / "f"));
    EXPECT_EQ(read_tree(folder.path()), (Tree{{"b", "1"}, {"c", "1"}, {"f/e", "4"}}));
}

TEST_F(Files, LongPathsWorkWithEitherSeparatorAndWithDots) {
    const std::string name(100, 'n');
    const std::string deep = "top/" + name + "/" + name + "/é/" + name;
    const Path path = folder.path() / to_path(deep);
    write_file(path / "a", "1");
    EXPECT_TRUE(files.copy(path / ".." / name / "./a", path / "b"));
    EXPECT_TRUE(files.move(path / "a", path / "c"));
    EXPECT_EQ(read_tree(folder.path()), (Tree{{deep + "/b", "1"}, {deep + "/c", "1"}}));
    EXPECT_EQ(read_file(files.resolve(folder.path()).value() / to_path(deep) / "b"), "1");
    EXPECT_TRUE(get_disk_free_space(path / "b"));
    EXPECT_TRUE(files.remove_tree(folder / "top"));
    EXPECT_FALSE(files.exists(folder / "top"));
}

TEST_F(Files, RemovesReadOnlyFilesAndFoldersWithTheirTree) {
    write_tree(folder / "tree", {{"a", "1"}, {"sub/b", "2"}});
    make_read_only(folder / "tree/sub/b");
    // Wine and POSIX let nobody empty a folder that its mark keeps from being written, so the mark
    // of each folder in the tree goes before its entries.
    for (const char* name : {"tree/sub/empty", "alone"}) {
        EXPECT_TRUE(files.create_folder(folder / name));
        make_folder_read_only(folder / name);
    }
    make_folder_read_only(folder / "tree/sub");
    make_folder_read_only(folder / "tree");
    EXPECT_TRUE(files.remove_tree(folder / "tree"));
    EXPECT_TRUE(files.remove_empty_folder(folder / "alone"));
    EXPECT_THAT(files.list(folder.path()).value(), testing::IsEmpty());
}

TEST_F(Files, ALinkIsSeenAsOneAndResolvesToItsTarget) {
    write_file(folder / "target/a", "1");
    make_folder_link(folder / "link", folder / "target");
    EXPECT_EQ(files.examine(folder / "link").value().kind, FileKind::Link);
    EXPECT_EQ(files.examine_target(folder / "link").value().kind, FileKind::Folder);
    EXPECT_EQ(read_tree(folder.path()), (Tree{{"link", "<link>"}, {"target/a", "1"}}));
    EXPECT_EQ(files.resolve(folder / "link").value(), files.resolve(folder / "target").value());
}

TEST_F(Files, RemovingATreeLeavesWhatItsLinksLeadTo) {
    write_tree(folder.path(), {{"kept/a", "1"}, {"tree/sub/b", "2"}});
    make_folder_link(folder / "tree/sub/link", folder / "kept");
    make_folder_link(folder / "top link", folder / "kept");
    for (const auto* name : {"tree", "top link/"}) {
        const bool removed = files.remove_tree(folder / name).has_value();
        EXPECT_EQ(read_tree(folder / "kept"), (Tree{{"a", "1"}}));
        EXPECT_EQ(removed, !files.exists(folder / name));
        // Wine cannot delete a link that was made on the Linux side.
        EXPECT_TRUE(removed || ON_WINDOWS);
    }
}

TEST_F(Files, AFileHeldByAnotherProgramGivesTheKindsThatAreRetried) {
    if (!ON_WINDOWS) GTEST_SKIP() << "POSIX lets an open file be replaced";
    write_tree(folder.path(), {{"held", "1"}, {"new", "2"}});
    const auto held = hold_file_open(folder / "held");
    EXPECT_EQ(kind_of(files.move(folder / "new", folder / "held")), IoErrorKind::AccessDenied);
    EXPECT_EQ(kind_of(files.remove_file(folder / "held")), IoErrorKind::SharingViolation);
}

TEST_F(Files, FreeSpaceIsThatOfTheNearestExistingFolder) {
    FaultyFiles watched;
    Path measured;
    watched.hook = [&](std::string_view operation, const Path& path) -> IoResult<void> {
        if (operation == "measure_volume") measured = path;
        return {};
    };
    const DiskSpace space = get_disk_free_space(folder / "New/Games", watched).value();
    EXPECT_EQ(measured, folder.path());
    EXPECT_GT(space.free, 0U);
    EXPECT_GE(space.total, space.free);
    EXPECT_FALSE(get_disk_free_space("Q:/no/such/drive"));
}

TEST_F(Files, RemovesListedFilesPastThoseThatFail) {
    write_tree(folder.path(), {{"a", "1"}, {"sub/b", "2"}});
    std::vector<Path> paths = {folder / "missing", folder / "sub", folder / "a"};
    remove_listed_files(paths);
    EXPECT_TRUE(paths.empty());
    EXPECT_EQ(read_tree(folder.path()), (Tree{{"sub/b", "2"}}));
}

} // namespace
} // namespace torvyn::test
