#include "downloader/check.h"

#include "delivery.h"
#include "downloader/place.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Check : public InstallFolderTest {
protected:
    void put_in_place(const Tree& tree) {
        list_files(tree);
        write_tree(folder, tree);
        record = place_files(pass(), {}).value();
    }

    std::vector<std::string> list_needed(bool verify = false) {
        std::vector<std::string> paths;
        const NeededFiles needed = check_files(pass(), verify).value();
        for (const FileEntry* file : needed) {
            paths.push_back(file->path);
        }
        return paths;
    }

    Installed record;
};

TEST_F(Check, NeedsWhatIsMissingOrWrongAndReportsBeforeEachFile) {
    list_files({{"changed", "ab"},
                {"folder", ""},
                {"link", ""},
                {"longer", "abc"},
                {"missing", "a"},
                {"right", "abcd"}});
    write_tree(
        folder, {{"changed", "AB"}, {"folder/x", ""}, {"longer", "abcd"}, {"right", "abcd"}});
    make_folder_link(folder / "link", folder / "folder");

    EXPECT_THAT(list_needed(), ElementsAre("changed", "folder", "link", "longer", "missing"));
    std::vector<TransferProgress> expected;
    for (const std::uint64_t done : {0, 2, 2, 2, 5, 6}) {
        expected.push_back({done, 10, expected.size(), 6, TransferPhase::Checking});
    }
    EXPECT_EQ(reports.get(), expected);
}

TEST_F(Check, TrustsAFinishedRecordForAFileOfTheSameSizeAndTime) {
    put_in_place({{"a", "right"}, {"b", "right"}, {"c", "right"}});
    write_tree(folder, {{"a", "wrong"}, {"b", "wrong"}});
    set_modified_time(folder / "a", record.files[0].modified);
    set_modified_time(folder / "b", 1000);
    set_modified_time(folder / "c", 1000);
    record.files[0].path = "A";
    ASSERT_TRUE(write_installed(folder, record));

    EXPECT_THAT(list_needed(), ElementsAre("b"));
    EXPECT_THAT(list_needed(true), ElementsAre("a", "b"));

    record.complete = false;
    ASSERT_TRUE(write_installed(folder, record));
    EXPECT_THAT(list_needed(), ElementsAre("a", "b"));
}

TEST_F(Check, OpensNoFileOfAnUnchangedInstallation) {
    put_in_place({{"a.pak", "one"}, {"data/b.pak", "two"}});
    files.fail_always("open", IoErrorKind::Other, ".pak");
    EXPECT_THAT(list_needed(), IsEmpty());
    EXPECT_EQ(kind_of(check_files(pass(), true)), Kind::Io);
}

TEST_F(Check, StopsBetweenTwoReadsOfAFile) {
    put_in_place({{"a.pak", std::string(3 * MIB, 'a')}});
    int reads = 0;
    files.hook = [&](std::string_view operation, const Path& path) {
        if (operation == "read" && path.extension() == ".pak" && ++reads == 2) control->pause();
        return IoResult<void>();
    };
    EXPECT_EQ(kind_of(check_files(pass(), true)), Kind::Paused);
    EXPECT_EQ(reads, 2);
}

} // namespace
} // namespace torvyn::test
