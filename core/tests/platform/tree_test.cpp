#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/faulty_files.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

/// The folder `levels` below `folder` in folders made by `make_nested_folders`.
Path descend(Path folder, std::size_t levels) {
    for (; levels > 0; --levels) {
        folder /= "d";
    }
    return folder;
}

/// A tree planted to exhaust the stack or the handles of whatever walks it, in the staging folder
/// say.
class RemovingATree : public testing::Test {
protected:
    void make_tree(std::size_t levels) { ASSERT_EQ(make_nested_folders(top, levels), levels); }

    FaultyFiles files;
    const TemporaryFolder home;
    const Path top = home / "top";
};

/// Deep enough to be walked down again, where a hook that asks for each path is not too slow.
const std::size_t HOOKED_TREE_LEVELS = std::min(DEEP_TREE_LEVELS, 3 * MAX_TREE_DEPTH);

TEST_F(RemovingATree, TakesAnyDepthHoldingNoMoreFoldersThanItMay) {
    make_tree(DEEP_TREE_LEVELS);
    // A second branch deeper than the walk may hold: whichever of the two the walk takes first, it
    // comes back for the other past folders that it let go.
    const Path branch = descend(top, 20) / "e";
    ASSERT_EQ(make_nested_folders(branch, MAX_TREE_DEPTH + 20), MAX_TREE_DEPTH + 20);
    const Path bottom = descend(branch, MAX_TREE_DEPTH + 20);
    write_file(bottom / "a", "1");
    make_read_only(bottom / "a");
    make_folder_read_only(bottom);
    write_file(descend(top, MAX_TREE_DEPTH + 10) / "b", "2");
    write_file(home / "outside/kept", "3");
    // Wine cannot delete a link that was made on the Linux side.
    if (!ON_WINDOWS) make_folder_link(descend(branch, MAX_TREE_DEPTH) / "link", home / "outside");

    run_on_small_stack([&] { EXPECT_TRUE(files.remove_tree(top)); });
    EXPECT_FALSE(files.exists(top));
    EXPECT_EQ(read_tree(home / "outside"), (Tree{{"kept", "3"}}));
    EXPECT_LE(files.held_folders.get().most, MAX_TREE_DEPTH);
    EXPECT_EQ(files.held_folders.get().now, 0);
}

TEST_F(RemovingATree, GoesOnPastAFileThatWouldNotGoBelowTheFoldersItHolds) {
    make_tree(HOOKED_TREE_LEVELS);
    std::string stuck;
    for (std::size_t level = 0; level < MAX_TREE_DEPTH + 10; ++level) {
        stuck += "d/";
    }
    stuck += "stuck";
    write_file(top / to_path(stuck).make_preferred(), "1");
    write_file(descend(top, 3) / "free", "2");
    files.fail_always("remove_file", IoErrorKind::SharingViolation, "stuck");

    const auto removed = files.remove_tree(top);
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.error().kind, IoErrorKind::SharingViolation);
    // The levels below it went, and those above it stay only to hold it.
    EXPECT_FALSE(files.exists(descend(top, MAX_TREE_DEPTH + 11)));
    EXPECT_EQ(read_tree(top), (Tree{{stuck, "1"}}));
}

TEST_F(RemovingATree, DeletesALinkThatTookTheNameOfAFolderItLetGo) {
    if (ON_WINDOWS) GTEST_SKIP() << "Wine cannot delete a link that was made on the Linux side";
    make_tree(HOOKED_TREE_LEVELS);
    const Path moved = home / "moved";
    const Path level = descend(top, 5);
    // Done as the walk has emptied the deepest folder, before it goes back up past those it let go.
    files.hook = [&, done = false](std::string_view operation, const Path&) mutable {
        if (operation != "remove_empty_folder" || std::exchange(done, true))
            return IoResult<void>();
        EXPECT_TRUE(system_files().move(level, moved));
        make_folder_link(level, moved);
        return IoResult<void>();
    };

    EXPECT_TRUE(files.remove_tree(top));
    EXPECT_FALSE(files.exists(top));
    // The folders that it had let go there were not walked again.
    EXPECT_TRUE(files.exists(moved / "d"));
}

} // namespace
} // namespace torvyn::test
