#include "downloader/chunk_queue.h"

#include "delivery.h"

namespace torvyn::test {
namespace {

using enum DownloadError::Kind;

TEST(ChunkQueue, EndsWithTheWeightiestErrorOrElseTheFirst) {
    const std::pair<std::vector<Kind>, Kind> cases[] = {
        {{Corrupt, Network, Io}, Corrupt},        {{Io, TokenExpired, Network}, TokenExpired},
        {{TokenExpired, DiskFull}, DiskFull},     {{DiskFull, Paused, TokenExpired}, Paused},
        {{Paused, Cancelled, Paused}, Cancelled},
    };
    for (const auto& [errors, expected] : cases) {
        ChunkQueue queue({});
        for (const Kind error : errors) {
            queue.finish(fail(DownloadError{error}));
            queue.finish({});
        }
        EXPECT_EQ(kind_of(queue.result()), expected);
    }
}

TEST(ChunkQueue, OutlastsFailuresButNotADeadLine) {
    const auto count_taken = [](int one_success_in) {
        ChunkQueue queue{std::vector<ChunkRef>(1000)};
        int taken = 0;
        while (queue.take()) {
            const bool succeeds = ++taken % one_success_in == 0;
            queue.finish(succeeds ? DownloadResult<void>() : fail(DownloadError{Network}));
        }
        EXPECT_EQ(kind_of(queue.result()), Network);
        return taken;
    };
    EXPECT_EQ(count_taken(32), 1000);
    EXPECT_EQ(count_taken(1000), 32);
}

} // namespace
} // namespace torvyn::test
