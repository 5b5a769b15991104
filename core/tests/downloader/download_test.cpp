#include "downloader/download.h"

#include <fmt/core.h>

#include "base/text.h"
#include "delivery.h"
#include "support/machine.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr std::uint64_t RESERVE = 64 * MIB;

/// Downloads one object, in chunks of 1 MiB.
class Download : public DeliveryTest {
protected:
    void offer(std::size_t size) {
        bytes = make_random_bytes(size);
        publish({{"game.exe", bytes}});
        const FileEntry& file = manifest.files[0];
        job = new_object_job(file.sha256, file.size, file.chunks, manifest.chunk_size);
        object = object_path(folder, job.name);
        remove_staging(folder);
        ASSERT_TRUE(files.create_folders(staging_dir(folder)));
    }

    std::optional<Kind> download(std::uint64_t extra_bytes = 0) {
        const Connection connection{request.api_client.http, rate_limit, stall_limit};
        return kind_of(download_objects(pass(), {job}, connection, extra_bytes));
    }

    auto start_download() {
        return std::async(std::launch::async, [this] { return download(); });
    }

    std::string chunk(std::uint64_t index) const {
        const std::uint64_t end = std::min((index + 1) * MIB, job.size);
        return fmt::format("{} bytes={}-{}", job.name, index * MIB, end - 1);
    }

    bool is_staged() const { return read_file(object) == bytes; }

    std::string bytes;
    ObjectJob job;
    Path object;
    std::uint64_t rate_limit = 0;
    Duration stall_limit = 600s;
};

TEST_F(Download, AsksForRangesOnlyBeyondOneChunk) {
    offer(MIB);
    write_file(object, bytes + "left by an earlier run");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(list_fetches(), ElementsAre(job.name));
    EXPECT_FALSE(server.requests("/objects/")[0].header("Authorization"));
    EXPECT_TRUE(is_staged());

    offer(2 * MIB + 1);
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(list_fetches(), UnorderedElementsAre(chunk(0), chunk(1), chunk(2)));
    EXPECT_TRUE(is_staged());
    EXPECT_EQ(reports.get().back(), count_items(TransferPhase::Verifying, 0, 1));
}

TEST_F(Download, KeepsEightRequestsInFlightAndWritesAsTheyArrive) {
    offer(10 * MIB);
    server.add_fault("/objects/", {.stall_after = 64 * KIB}, {.times = 8});
    auto running = start_download();

    const TransferProgress expected{8 * 64 * KIB, 10 * MIB, 0, 1, TransferPhase::Downloading};
    EXPECT_TRUE(server.wait_for_stalls(8));
    EXPECT_TRUE(wait_until([&] { return reports.get().back() == expected; }));
    EXPECT_THAT(list_fetches(), SizeIs(8));
    EXPECT_TRUE(read_file(object).substr(7 * MIB, 64 * KIB) == bytes.substr(7 * MIB, 64 * KIB));

    server.release_stalls();
    EXPECT_EQ(running.get(), std::nullopt);
    EXPECT_TRUE(is_staged());
}

TEST_F(Download, TriesABadReplyThreeTimesAndARefusalOnce) {
    const std::pair<studio::Fault, Kind> faults[] = {
        {{.hang_up = true}, Kind::Network},
        {{.status = 500}, Kind::Network},
        {{.ignore_range = true}, Kind::Network},
        {{.cut_after = 1000}, Kind::Network},
        {{.stall = true}, Kind::Network},
        {{.stall_after = 1000}, Kind::Network},
        {{.status = 206, .body = "short"}, Kind::Network},
        {{.corrupt_at = 1000}, Kind::Corrupt},
        {{.overrun = GIB}, Kind::Corrupt},
        {{.status = 403}, Kind::TokenExpired},
        {{.status = 404}, Kind::TokenExpired},
        {{.status = 410}, Kind::TokenExpired},
    };
    offer(MIB + 100);
    stall_limit = 1s;
    for (int row = 0; const auto& [fault, error] : faults) {
        SCOPED_TRACE(row++);
        waits.set({});
        server.clear_faults();
        server.add_fault("/objects/", fault, {.range = "bytes=0-1048575"});
        EXPECT_EQ(download(), error);
        const std::vector<Duration> pauses = {1s, 2s, 4s};
        EXPECT_EQ(waits.get(), error == Kind::TokenExpired ? std::vector<Duration>() : pauses);
        EXPECT_EQ(read_file(sidecar_path(object)), "1\n");
        EXPECT_TRUE(read_file(object).substr(MIB) == bytes.substr(MIB));
    }
}

TEST_F(Download, FinishesChunksThatTakeLongerThanTheStallLimit) {
    offer(2 * MIB);
    // Both chunks share 1 MiB/s, so each takes 2 s, in pieces an eighth of a second apart.
    studio::Server slow(server.store(), {.rate_limit = MIB});
    ASSERT_TRUE(slow.start());
    manifest.object_url = replace_all(manifest.object_url, server.url(), slow.url());
    ASSERT_TRUE(manifest.object_url.starts_with(slow.url()));
    stall_limit = 1s;

    const Instant start = Clock::now();
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_GT(Clock::now() - start, 1500ms);
    EXPECT_THAT(waits.get(), IsEmpty());
    EXPECT_THAT(slow.requests("/objects/"), SizeIs(2));
    EXPECT_TRUE(is_staged());
}

TEST_F(Download, TakesBackTheBytesOfAFailedAttemptAndRecovers) {
    offer(MIB);
    server.add_fault("/objects/", {.corrupt_at = 5}, {.times = 2});
    server.add_fault("/objects/", {.stall_after = 64 * KIB});
    auto running = start_download();

    EXPECT_TRUE(server.wait_for_stalls());
    reports.set({{}});
    EXPECT_TRUE(wait_until([&] { return reports.get().back().done == 64 * KIB; }));
    server.release_stalls();
    EXPECT_EQ(running.get(), std::nullopt);
    EXPECT_TRUE(is_staged());
}

TEST_F(Download, ResumesOnlyChunksThatAreListedAndStillRight) {
    offer(4 * MIB + 100);
    write_file(object, make_edited(bytes));
    write_file(sidecar_path(object), " +0 \r\nx\n-1\n2\n4\n4\n5\n3");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(list_fetches(), UnorderedElementsAre(chunk(1), chunk(2)));
    EXPECT_EQ(reports.get().front().done, 2 * MIB + 100);
    EXPECT_TRUE(is_staged());

    server.clear_requests();
    write_file(sidecar_path(object), "0\n1\n2\n3\n4\n");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(list_fetches(), IsEmpty());

    write_file(object, make_edited(bytes));
    write_file(sidecar_path(object), "0\n\xFF\n");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_THAT(list_fetches(), SizeIs(5));
    EXPECT_THAT(read_file(sidecar_path(object)), SizeIs(10));
}

TEST_F(Download, TakesWhatTheStagingFolderHoldsWholeWithoutAskingAgain) {
    // An object that travels whole, and a chunked one with every chunk listed or with no list,
    // as a file that a patch rebuilt has.
    const std::pair<std::size_t, std::optional<std::string>> rows[] = {
        {MIB, std::nullopt}, {3 * MIB, "0\n1\n2\n"}, {3 * MIB, std::nullopt}};
    for (int row = 0; const auto& [size, sidecar] : rows) {
        SCOPED_TRACE(row++);
        offer(size);
        write_file(object, bytes);
        if (sidecar) write_file(sidecar_path(object), *sidecar);
        int opened = 0;
        files.hook = [&](std::string_view operation, const Path& path) {
            if (operation == "open" && path == object) ++opened;
            return IoResult<void>();
        };
        reports.set({});
        EXPECT_EQ(download(), std::nullopt);
        files.hook = nullptr;
        EXPECT_THAT(list_fetches(), IsEmpty());
        EXPECT_EQ(opened, 1);
        EXPECT_THAT(reports.get(),
                    ElementsAre(TransferProgress{size, size, 0, 1, TransferPhase::Downloading}));
        EXPECT_TRUE(is_staged());

        write_file(object, make_edited(bytes));
        write_file(sidecar_path(object), "");
        EXPECT_EQ(download(), std::nullopt);
        EXPECT_THAT(list_fetches(), SizeIs(size / MIB));
        EXPECT_TRUE(is_staged());
    }
}

TEST_F(Download, KeepsTheSidecarWhenPausedWhileProvingIt) {
    offer(2 * MIB);
    write_file(object, bytes);
    write_file(sidecar_path(object), "0\n1\n");
    files.hook = [&](std::string_view operation, const Path&) {
        if (operation == "seek") control->pause();
        return IoResult<void>();
    };
    EXPECT_EQ(download(), Kind::Paused);
    EXPECT_EQ(read_file(sidecar_path(object)), "0\n1\n");
}

TEST_F(Download, DiscardsAnObjectWhoseChunksDoNotAddUpToIt) {
    offer(2 * MIB);
    const ObjectJob good = job;
    job.name = std::string(64, 'a');
    write_file(server.store().object_path(job.name), bytes);

    EXPECT_EQ(
        kind_of(download_objects(pass(), {good, job}, {request.api_client.http})), Kind::Corrupt);
    EXPECT_THAT(read_tree(staging_dir(folder)),
                ElementsAre(testing::Key(good.name), testing::Key(good.name + ".chunks")));
}

TEST_F(Download, DemandsEachByteOfSpaceOnce) {
    offer(3 * MIB);
    files.free_space = 3 * MIB + 500 + RESERVE - 1;
    EXPECT_EQ(download(500), Kind::DiskFull);
    EXPECT_FALSE(files.exists(object));
    ++*files.free_space;
    EXPECT_EQ(download(500), std::nullopt);

    // The file holds its space now, although none of its chunks counts as finished.
    write_file(sidecar_path(object), "");
    files.free_space = RESERVE;
    EXPECT_EQ(download(), std::nullopt);
    --*files.free_space;
    EXPECT_EQ(download(), Kind::DiskFull);
    files.fail_always("measure_volume", IoErrorKind::Other);
    EXPECT_EQ(download(), std::nullopt);
}

TEST_F(Download, NeverWritesThroughALinkInTheStagingFolder) {
    if (ON_WINDOWS) GTEST_SKIP() << "A link to a file needs a privilege there.";
    offer(2 * MIB);
    write_file(home / "outside/file", "precious");
    make_folder_link(object, home / "outside/file");
    make_folder_link(sidecar_path(object), home / "outside/file");
    EXPECT_EQ(download(), std::nullopt);
    EXPECT_TRUE(is_staged());
    EXPECT_TRUE(read_file(home / "outside/file") == "precious");
}

TEST_F(Download, WritesTheChunksOfAnObjectOnlyThroughTheFileThatItsFirstWriterJudged) {
    if (ON_WINDOWS) GTEST_SKIP() << "A held file keeps its name there until it is let go.";
    // A hard link that takes the object's name may reach a file outside. Once a writer has judged
    // what it opened, another writer that went to the name and removed such a link could make that
    // judgement false, so no writer goes to the name again while the chunks are written.
    offer(12 * MIB);
    const Path outside = home / "outside/file";
    write_file(outside, "precious");
    std::atomic<bool> linked = false;
    Guarded<std::vector<std::string>> by_name;
    files.hook = [&](std::string_view operation, const Path& path) {
        const auto shown = reports.get();
        const bool verified = std::ranges::any_of(shown, [](const TransferProgress& progress) {
            return progress.phase == TransferPhase::Verifying;
        });
        if (path != object || verified) return IoResult<void>();
        if (operation == "write" && !linked.exchange(true)) {
            EXPECT_TRUE(system_files().remove_file(object));
            make_hard_link(object, outside);
        } else if (linked && operation != "write" && operation != "seek") {
            by_name.update([&](auto& seen) { seen.emplace_back(operation); });
        }
        return IoResult<void>();
    };
    EXPECT_EQ(download(), std::nullopt);
    files.hook = nullptr;
    EXPECT_TRUE(is_staged());
    EXPECT_EQ(read_file(outside), "precious");
    EXPECT_THAT(by_name.get(), IsEmpty());
}

TEST_F(Download, SharesOneRateLimitThatCountsFromTheFirstRequest) {
    offer(3 * MIB);
    // Time passes only while the staging folder is prepared.
    std::atomic<Instant> now;
    machine.now = [&] { return now.load(); };
    files.hook = [&](std::string_view operation, const Path&) {
        if (operation == "resize") now = now.load() + 1h;
        return IoResult<void>();
    };
    for (const auto& [limit, longest] : {std::pair{2 * MIB, 1500ms}, std::pair{MIB, 2000ms}}) {
        remove_object(object, files);
        rate_limit = limit;
        EXPECT_EQ(download(), std::nullopt);
        ASSERT_THAT(waits.get(), testing::Not(IsEmpty()));
        EXPECT_EQ(std::ranges::max(waits.get()), longest);
    }
}

TEST_F(Download, StopsOnAStalledConnection) {
    offer(2 * MIB);
    server.add_fault("/objects/", {.stall = true}, {.times = 1});
    server.add_fault("/objects/", {.stall_after = 1000});
    auto running = start_download();
    EXPECT_TRUE(server.wait_for_stalls(2));
    control->cancel();
    EXPECT_EQ(running.wait_for(60s), std::future_status::ready);
    server.release_stalls();
    EXPECT_EQ(running.get(), Kind::Cancelled);
    EXPECT_THAT(waits.get(), IsEmpty());
}

TEST_F(Download, StopsInAThrottlePauseAndInARetryPause) {
    offer(MIB);
    std::atomic<int> pauses = 0;
    machine.wait = [&](Duration, const TransferControl& running) {
        ++pauses;
        sleep_unless_stopped(24h, running);
    };
    for (const bool throttled : {true, false}) {
        pauses = 0;
        rate_limit = throttled ? 1 : 0;
        if (!throttled) server.add_fault("/objects/", {.status = 500});
        control = std::make_shared<TransferControl>();
        auto running = start_download();
        EXPECT_TRUE(wait_until([&] { return pauses > 0; }));
        control->pause();
        EXPECT_EQ(running.get(), Kind::Paused);
        EXPECT_EQ(pauses, 1);
    }
}

} // namespace
} // namespace torvyn::test
