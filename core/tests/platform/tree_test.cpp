#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

// A tree planted to exhaust the stack of whatever walks it, in the staging folder say.
TEST(RemovingATree, GoesAsDeepAsAGameAndRefusesDeeperWithoutACrash) {
    FileSystem& files = system_files();
    const TemporaryFolder home;
    const Path top = home / "top";

    EXPECT_EQ(make_nested_folders(top, MAX_TREE_DEPTH - 1), MAX_TREE_DEPTH - 1);
    write_file(top / "a", "1");
    EXPECT_TRUE(files.remove_tree(top));
    EXPECT_FALSE(files.exists(top));

    EXPECT_EQ(make_nested_folders(top, DEEP_TREE_LEVELS), DEEP_TREE_LEVELS);
    run_on_small_stack([&] { EXPECT_FALSE(files.remove_tree(top)); });
    remove_nested_folders(top);
}

} // namespace
} // namespace torvyn::test
