/*
 * Tests how an update is fetched from a local server into the profile's updates folder. offer()
 * reads what the feed advertises, and download() runs the code under test with the fixture's
 * progress, stall limit and file system. The tests disturb the offer, the server's answers, the
 * speed of the line or the disk, then check the error text and what the folder holds.
 */
#include <gmock/gmock.h>

#include "base/digest.h"
#include "base/text.h"
#include "platform/folders.h"
#include "studio/signer.h"
#include "studio_fixture/local_studio.h"
#include "support/faulty_files.h"
#include "support/sandbox.h"
#include "support/test_files.h"
#include "updater/download.h"

namespace torvyn::test {
namespace {

class UpdateDownload : public testing::Test {
protected:
    AvailableUpdate offer() const { return *check_client_update(http, server.url()).update; }

    // Without a pending offer the download has to read the feed itself; the tests that pass {}
    // depend on that. `required` names a version that the offer must match.
    Result<DownloadedUpdate> download(std::optional<AvailableUpdate> pending,
                                      std::optional<std::string> required = {}) {
        const UpdateRequest request{
            http, server.url(), std::move(pending), std::move(required), stall_limit};
        return download_client_update(request, progress, files);
    }

    static Tree read_updates() { return read_tree(get_config_dir() / "updates"); }

    Sandbox sandbox;
    LocalStudio server;
    const std::string bytes = make_random_bytes(300'000);
    // Initializing this member publishes the build, so it must stay below `server` and `bytes`,
    // which it uses.
    const studio::LauncherBuild build = server.publish_launcher(bytes, {.version = "9.0.0"});
    HttpClient http;
    Guarded<UpdateProgress> progress;
    FaultyFiles files;
    Duration stall_limit = UPDATE_DOWNLOAD_TIMEOUT;
};

TEST_F(UpdateDownload, KeepsAProvedBuildUnderItsVersion) {
    AvailableUpdate update = offer();
    // None of these changes may matter: a digest in capitals, blanks around the signature, and a
    // size that neither the feed nor the server tells. The total expected at the end can then come
    // only from the bytes that arrived.
    update.artifact.sha256 = to_ascii_upper(update.artifact.sha256);
    update.artifact.signature = " " + update.artifact.signature + "\n";
    update.artifact.size.reset();
    server.add_fault(build.address, {.hide_length = true});

    const auto downloaded = download(update);

    ASSERT_TRUE(downloaded) << downloaded.error();
    EXPECT_EQ(downloaded->path, get_config_dir() / "updates" / "TorvynClient-9.0.0.exe");
    EXPECT_TRUE(read_updates() == (Tree{{"TorvynClient-9.0.0.exe", bytes}}));
    EXPECT_EQ(progress.get().stage, UpdateStage::Preparing);
    EXPECT_EQ(progress.get().done, bytes.size());
    EXPECT_EQ(progress.get().total, bytes.size());
}

TEST_F(UpdateDownload, AsksTheFeedAgainForARequiredVersion) {
    // This offer is for 9.0.0. While the feed has nothing newer, requiring 9.1.0 fails; once 9.1.0
    // is published, the same old offer leads to the new build.
    const AvailableUpdate stale = offer();
    EXPECT_EQ(download(stale, "9.1.0").error(), "Update unavailable.");

    server.publish_launcher("newer", {.version = "9.1.0"});
    EXPECT_EQ(download(stale, "9.1.0")->version, "9.1.0");
}

TEST_F(UpdateDownload, DeletesABuildThatFailsItsDigestOrSignature) {
    AvailableUpdate update = offer();
    // The fault strikes once, so the second download gets the right bytes and passes the digest,
    // which leaves the signature to fail.
    server.add_fault(build.address, {.corrupt_at = 1000}, {.times = 1});
    EXPECT_EQ(download(update).error(), "update SHA-256 mismatch");
    EXPECT_THAT(read_updates(), testing::IsEmpty());

    // A genuine signature, but of another digest.
    update.artifact.signature = studio::sign(hash_bytes("another build"));
    EXPECT_EQ(download(update).error(), "update signature verification failed");
    EXPECT_THAT(read_updates(), testing::IsEmpty());
}

TEST_F(UpdateDownload, NamesWhatWentWrongOnTheWay) {
    const std::pair<studio::Fault, std::string_view> cases[] = {
        {{.hang_up = true}, "network error downloading update"},
        {{.status = 403}, "update server rejected download"},
        {{.cut_after = 100'000}, "interrupted update download"},
    };
    for (const auto& [fault, text] : cases) {
        // These faults have no limit on how often they strike, so the one of the round before has
        // to be cleared.
        server.clear_faults();
        server.add_fault(build.address, fault);
        EXPECT_EQ(download({}).error(), text);
        // Only the finished name is ruled out, so a partial file may remain.
        EXPECT_FALSE(read_updates().contains("TorvynClient-9.0.0.exe"));
    }
}

TEST_F(UpdateDownload, FinishesOnASlowLineAndGivesUpOnlyWhenNothingComes) {
    // 300,000 bytes at 100 KiB/s take about 3 s, in pieces an eighth of a second apart.
    studio::Server slow(server.store(), {.rate_limit = 100 * KIB});
    ASSERT_TRUE(slow.start());
    AvailableUpdate update = offer();
    update.artifact.url = replace_all(update.artifact.url, server.url(), slow.url());
    // If the replacement had found nothing, the download would come from the fast server and the
    // test would prove nothing.
    ASSERT_TRUE(update.artifact.url.starts_with(slow.url()));
    // Shorter than the whole transfer of about 3 s but longer than the gap between pieces, so the
    // download succeeds only if the limit measures silence and not total time.
    stall_limit = std::chrono::seconds(1);

    const Instant start = Clock::now();
    const auto downloaded = download(update);
    ASSERT_TRUE(downloaded) << downloaded.error();
    // Shows that the line really was slow: the transfer took more than twice the stall limit and
    // still succeeded.
    EXPECT_GT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(read_updates() == (Tree{{"TorvynClient-9.0.0.exe", bytes}}));

    // Silence before the first byte counts as a network error, silence after 100,000 of the
    // 300,000 bytes as an interruption.
    const std::pair<studio::Fault, std::string_view> stalls[] = {
        {{.stall = true}, "network error downloading update"},
        {{.stall_after = 100'000}, "interrupted update download"},
    };
    for (const auto& [fault, text] : stalls) {
        server.clear_faults();
        server.add_fault(build.address, fault);
        const Instant stalled_at = Clock::now();
        EXPECT_EQ(download({}).error(), text);
        // Ten times the stall limit, to leave room for a busy machine.
        EXPECT_LT(Clock::now() - stalled_at, std::chrono::seconds(10));
    }
}

TEST_F(UpdateDownload, NamesWhatWentWrongOnTheDisk) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"create_folder", "cannot create update cache directory"},
        {"open", "cannot write update file"},
        {"write", "disk write error during update"},
        {"flush", "cannot flush update file"},
        {"move", "cannot finalize verified update"},
    };
    for (const auto& [operation, text] : cases) {
        // Each call has to replace the fault before it: were create_folder still failing, the
        // later cases would get its message.
        files.fail_always(operation, IoErrorKind::DiskFull);
        EXPECT_EQ(download({}).error(), text);
        EXPECT_FALSE(read_updates().contains("TorvynClient-9.0.0.exe"));
    }
}

// Letter case does not matter, and what follows "?" or "#" does not count. The last address has
// .zip only in its query, so it falls back to "exe".
TEST(ArtifactKind, FollowsTheAddressBeforeItsQuery) {
    EXPECT_EQ(get_artifact_kind("https://a/build.TAR.gz#part"), "tar.gz");
    EXPECT_EQ(get_artifact_kind("https://a/client.appimage"), "AppImage");
    EXPECT_EQ(get_artifact_kind("https://a/client?name=b.zip"), "exe");
}

} // namespace
} // namespace torvyn::test
