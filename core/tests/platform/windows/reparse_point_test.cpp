#include <gtest/gtest.h>

#include "platform/windows/system.h"

namespace torvyn::test {
namespace {

// Wine makes no reparse points, so the tags that Windows gives are judged here alone.
TEST(ReparsePoints, OnlyLinksAndJunctionsStandForAnotherEntry) {
    const std::pair<DWORD, bool> cases[] = {
        {IO_REPARSE_TAG_SYMLINK, true},
        {IO_REPARSE_TAG_MOUNT_POINT, true},
        {0, true},
        {IO_REPARSE_TAG_WOF, false},
        {IO_REPARSE_TAG_DEDUP, false},
        {IO_REPARSE_TAG_CLOUD_6, false},
    };
    for (const auto& [tag, is_link] : cases) {
        EXPECT_EQ(is_link_tag(tag), is_link) << std::hex << tag;
    }
}

} // namespace
} // namespace torvyn::test
