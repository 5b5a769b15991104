/*
 * Runs whole installs against a test server and compares the outcome text, the files on the disk
 * and the requests that the server saw. A test publishes a release, may damage files or inject
 * faults, and then calls `install()`, directly or on another thread when it has to pause or cancel
 * the run. The tree `game` is both what gets published and what the disk must hold afterwards, so
 * a test that edits it also changes what is expected.
 */
#include "downloader/install_task.h"

#include "api/manifest_request.h"
#include "base/digest.h"
#include "delivery.h"
#include "support/machine.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class InstallTask : public DeliveryTest {
protected:
    void install_first_release() {
        publish(game);
        ASSERT_EQ(install(), "Installed");
        // The first install's requests are dropped, so that later checks of the fetches see only
        // the run under test.
        server.clear_requests();
    }

    // Edits `game` itself, so `is_installed()` expects the new release from here on. A test that
    // needs the old files must copy them first.
    studio::Release publish_update() {
        game["data/big.pak"] = make_edited(game["data/big.pak"]);
        game["game.exe"] = make_edited(game["game.exe"]);
        return publish(game, {.version = "1.1.0", .delta_patches = true});
    }

    /// In a way that the install record cannot see.
    void damage(std::string_view path) {
        // The time is taken before the write and put back after it, or the changed time would give
        // the damage away.
        const std::uint64_t modified = files.examine(folder / path)->modified;
        ASSERT_TRUE(files.open(folder / path, OpenMode::Write).value()->write("rot"));
        set_modified_time(folder / path, modified);
    }

    // The future must be kept: one from `std::async` waits for its task when destroyed, which
    // would make the call block.
    auto start_install() {
        return std::async(std::launch::async, [this] { return install(); });
    }

    bool is_installed() const { return read_game_files() == game; }

    Tree game = {
        {"data/big.pak", make_random_bytes(2 * MIB + 5)},
        {"data/empty", ""},
        {"data/twin 1", "twins"},
        {"game.exe", make_random_bytes(5000, 2)},
        {"twin 2", "twins"},
    };
};

TEST_F(InstallTask, InstallsOnceAndThenFindsNothingToDo) {
    publish(game, {.arguments = {{"-map"}}});
    EXPECT_EQ(install(), "Installed");
    EXPECT_TRUE(is_installed());
    // With chunks of 1 MiB, the 2 MiB + 5 bytes of "data/big.pak" take three requests. The empty
    // file, "game.exe" and the bytes that the twins share take one each.
    EXPECT_THAT(list_fetches(), SizeIs(3 + 3));
    EXPECT_EQ(read_installed(folder).value().arguments, manifest.arguments);
    EXPECT_EQ(request.live_transfer->get().value().phase, TransferPhase::Placing);

    // A run with nothing to do must not even try to create a folder, since that would now fail.
    files.fail_always("create_folder", IoErrorKind::Other);
    EXPECT_EQ(install(), "Verified");
    files.hook = nullptr;

    // Only the version differs, so the update has no object to fetch, yet the record must still
    // move on to the new build.
    publish(game, {.version = "1.0.1"});
    EXPECT_EQ(install(), "Updated");
    EXPECT_THAT(list_fetches(), IsEmpty());
    EXPECT_EQ(read_installed(folder).value().build, "1.0.1");
}

TEST_F(InstallTask, UpdatesByFetchingOnlyThePatches) {
    install_first_release();
    const studio::Release update = publish_update();
    EXPECT_EQ(install(), "Updated");
    EXPECT_TRUE(is_installed());
    EXPECT_THAT(
        list_fetches(), UnorderedElementsAre(update.file("data/big.pak").patches.at(0).sha256,
                                             update.file("game.exe").patches.at(0).sha256));
}

TEST_F(InstallTask, FetchesTheWholeFileWhenTheBaseOfADeltaHasChanged) {
    install_first_release();
    damage("game.exe");
    const studio::Release update = publish_update();
    EXPECT_EQ(install(), "Updated");
    EXPECT_TRUE(is_installed());
    // The order counts here: the damage is hidden from the record, so the whole file is the third
    // and last fetch, after two others.
    EXPECT_THAT(
        list_fetches(), ElementsAre(testing::_, testing::_, update.file("game.exe").sha256));
}

TEST_F(InstallTask, KeepsAFileWhoseBytesAreAlsoThePatchOfAnother) {
    game = {{"game.exe", std::string(5000, 'a')}};
    const std::string patch = publish(game, {.whole_patches = true}).files[0].patches.at(0).sha256;
    // "game.zst" now has the same hash as the patch for "game.exe", so one object is both a patch
    // to apply and a file to place. Discarding it once the patch is applied would lose "game.zst".
    game["game.zst"] = read_file(server.store().object_path(patch));
    publish(game, {.whole_patches = true});
    EXPECT_EQ(install(), "Installed");
    EXPECT_TRUE(is_installed());
}

TEST_F(InstallTask, RepairsOnlyWhatIsDamaged) {
    install_first_release();
    damage("game.exe");
    ASSERT_TRUE(files.remove_file(folder / "twin 2"));
    // The rot kept its modified time, so the run is told to verify. "twin 2" is fetched again
    // although "data/twin 1" still holds the same bytes.
    request.verify = true;
    EXPECT_EQ(install(), "Verified");
    EXPECT_TRUE(is_installed());
    EXPECT_THAT(
        list_fetches(), UnorderedElementsAre(hash_bytes(game["game.exe"]), hash_bytes("twins")));
}

TEST_F(InstallTask, ResumesAfterAPauseWithoutFetchingAProvedChunkAgain) {
    const std::string big = publish(game).file("data/big.pak").sha256;
    // The range is the second of three chunks, and it stalls once, so the first and last can
    // finish while it hangs.
    server.add_fault(big, {.stall_after = 1000}, {.times = 1, .range = "bytes=1048576-2097151"});
    auto running = start_install();
    EXPECT_TRUE(server.wait_for_stalls());
    const Path sidecar = sidecar_path(object_path(folder, big));
    // The sidecar has one line per proved chunk, so "0" and "2" with their line ends make 4 bytes.
    // Pausing earlier could leave a finished chunk unlisted, and the count of requests below would
    // not hold.
    EXPECT_TRUE(wait_until([&] { return files.read(sidecar).value_or("").size() == 4; }));
    control->pause();
    EXPECT_EQ(running.get(), "paused");
    EXPECT_TRUE(read_game_files().empty());

    server.clear_requests();
    // The old control has been paused, so the next run gets a new one.
    control = std::make_shared<TransferControl>();
    EXPECT_EQ(install(), "Installed");
    EXPECT_TRUE(is_installed());
    EXPECT_THAT(server.requests(big), SizeIs(1));
}

TEST_F(InstallTask, CanBeCancelledWhileTheManifestStalls) {
    publish(game);
    server.add_fault("manifest", {.stall = true});
    auto running = start_install();
    EXPECT_TRUE(server.wait_for_stalls());
    control->cancel();
    // The limit only tells a prompt cancel from a request that ends by its own timeout.
    EXPECT_EQ(running.wait_for(25s), std::future_status::ready)
        << "the request ran into its timeout";
    EXPECT_EQ(running.get(), "cancelled");
}

TEST_F(InstallTask, AsksForANewGrantButOnlyTwice) {
    publish(game);
    server.add_fault("/objects/", {.status = 403});
    EXPECT_EQ(install(), "Download token expired repeatedly");
    // The first request and two renewals make three; the third refused grant ends the run.
    EXPECT_THAT(server.requests("manifest"), SizeIs(3));

    server.clear_faults();
    server.clear_requests();
    // The grants expire at the first and second measuring of the volume but not at the third, so
    // the last grant allowed has to carry the install through.
    files.hook = [&, grants = 0](std::string_view operation, const Path&) mutable {
        if (operation == "measure_volume" && ++grants < 3) server.expire_grants();
        return IoResult<void>();
    };
    EXPECT_EQ(install(), "Installed");
    EXPECT_THAT(server.requests("manifest"), SizeIs(3));
    EXPECT_TRUE(is_installed());
}

TEST_F(InstallTask, NamesWhyTheManifestIsMissing) {
    constexpr const char* other = "Cannot load the release. Check your connection and try again.";
    // The row with 200 answers "{}", which is no manifest, and must read like a failed connection
    // rather than a success.
    const std::pair<int, std::string> cases[] = {
        {401, "expired"}, {403, "denied"}, {404, "denied"},
        {402, other},     {500, other},    {200, other},
    };
    for (const auto& [status, text] : cases) {
        server.add_fault("manifest", {.status = status, .body = "{}"}, {.times = 1});
        EXPECT_EQ(install(), text) << status;
    }
    EXPECT_FALSE(files.exists(folder));
}

TEST_F(InstallTask, LeavesTheGameAsItWasWhenTheUpdateCannotBeFetched) {
    install_first_release();
    // Copied before `publish_update()` edits `game`, which would otherwise no longer describe the
    // old release.
    const Tree before = game;
    const auto record = read_complete_installed(folder);
    const std::string patch = publish_update().file("game.exe").patches.at(0).sha256;

    constexpr const char* corrupted = "Downloaded data was corrupted; retry to repair.";
    // The last leaves every byte of the patch behind, which proves it for the next run.
    const std::pair<studio::Fault, std::string> cases[] = {
        {{.corrupt_at = 3}, corrupted},
        {{.cut_after = 3}, "Check your connection and retry."},
        {{.overrun = 1}, corrupted},
    };
    for (const auto& [fault, text] : cases) {
        // The fault strikes three times. Were a run to make a fourth try, it would get good data
        // and the expected text would not appear.
        server.add_fault(patch, fault, {.times = 3});
        EXPECT_EQ(install(), text);
    }
    // Room for the patches, but not for the files that they make.
    files.free_space = 65 * MIB;
    EXPECT_EQ(install(), "Free up space or choose another folder.");

    EXPECT_TRUE(read_game_files() == before);
    EXPECT_EQ(read_complete_installed(folder), record);
}

TEST_F(InstallTask, RefusesAReleaseThatEntersTheLaunchersFolder) {
    game[".Torvyn/staging/x"] = "x";
    server.publish(game, {});
    // Asked for directly, the manifest shows the precise error, which the text from `install()`
    // does not tell apart from a lost connection. The folder's name differs from the launcher's
    // own in letter case only.
    EXPECT_EQ(request_manifest(request.api_client, server.token(), request.game_id).error().code,
              ApiError::INVALID_MANIFEST);
    EXPECT_EQ(install(), "Cannot load the release. Check your connection and try again.");
    EXPECT_FALSE(files.exists(folder));
}

TEST_F(InstallTask, TakesAtLeastTheTimeThatTheRateLimitDemands) {
    publish(game);
    // The waits have to be real here, as the test measures time on the clock. A little over 2 MiB
    // at 4 MiB per second takes at least half a second, and with no upper bound a slow machine
    // cannot fail the test.
    machine.wait = sleep_unless_stopped;
    request.rate_limit = 4 * MIB;
    const Instant start = Clock::now();
    EXPECT_EQ(install(), "Installed");
    EXPECT_GE(Clock::now() - start, 500ms);
}

TEST_F(InstallTask, EndsInATextWhenMemoryRunsOut) {
    publish(game);
    const std::pair<std::string_view, std::string> cases[] = {
        {"list_names", "Check task failed"},
        {"write", "Download task failed"},
        {"move", "Place task failed"},
    };
    for (const auto& row : cases) {
        // The hook throws instead of returning a fault, so the exception bypasses the usual error
        // results and must still end as a text. The operation chosen decides which stage is
        // struck: listing while checking, writing while downloading, moving while placing.
        files.hook = [&](std::string_view operation, const Path&) {
            if (operation == row.first) throw std::bad_alloc();
            return IoResult<void>();
        };
        EXPECT_EQ(install(), row.second);
    }
}

} // namespace
} // namespace torvyn::test
