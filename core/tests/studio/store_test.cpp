#include <thread>

#include <gtest/gtest.h>

#include "studio/store.h"
#include "support/machine.h"
#include "support/temporary_folder.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;

// The demo game reads its order file every few milliseconds, and Windows refuses to replace a file
// while anyone has it open.
TEST(StudioStore, ReplacesAFileOnceAReaderLetsGoOfIt) {
    TemporaryFolder folder;
    const Path file = folder / "demo-game.order";
    ASSERT_TRUE(studio::write_whole(file, "stay"));
    std::shared_ptr<void> held = hold_file_open(file);
    std::thread reader([&held] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    EXPECT_TRUE(studio::write_whole(file, "quit"));
    reader.join();
    EXPECT_EQ(read_file(file), "quit");
}

} // namespace
} // namespace torvyn::test
