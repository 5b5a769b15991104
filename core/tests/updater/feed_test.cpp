/*
 * Tests how the update feed and the client policy are read. Feed texts are first judged directly
 * by evaluate_update_feed; then both documents are fetched over HTTP from a local server, to check
 * that a fresh copy is asked for and that a bad answer counts for nothing, even if its body could
 * be read.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "policy/policy.h"
#include "studio_fixture/local_studio.h"
#include "updater/feed.h"

namespace torvyn::test {
namespace {

using testing::ElementsAre;

// `build` goes in as raw JSON, so it may be an object or an array. Doubled braces stand for single
// ones: "1.1", "macos" and [] give {"version": "1.1", "platforms": {"macos": []}}.
std::string make_feed(std::string_view version, std::string_view platform, std::string_view build) {
    return fmt::format(
        R"({{"version": "{}", "platforms": {{"{}": {}}}}})", version, platform, build);
}

TEST(UpdateFeed, OffersOnlyANewerWellFormedHttpsBuild) {
    constexpr std::string_view build = R"({"url": "https://a/b", "sha256": "", "signature": ""})";
    // All are judged against 1.0.5. The parts of a version compare as numbers, since as text
    // "1.0.10" would come before "1.0.5". An older version needs no platforms at all. A build for
    // another platform must still be complete: whole, it makes the update unavailable; with only
    // its address, it spoils the feed.
    const std::pair<std::string, UpdateCheck::Outcome> cases[] = {
        {make_feed("1.0.10", "windows-x64", build), UpdateCheck::Available},
        {make_feed("1.0.6", "windows-x64", R"(["https://a/b", "", ""])"), UpdateCheck::Available},
        {make_feed("1.0.5", "windows-x64", build), UpdateCheck::UpToDate},
        {R"({"version": "0.9.9"})", UpdateCheck::UpToDate},
        {make_feed("1.0.6", "macos", build), UpdateCheck::Unavailable},
        {make_feed("1.0.6", "windows-x64", R"(["http://a/b", "", ""])"), UpdateCheck::Failed},
        {make_feed("1.0.6", "macos", R"({"url": "https://a/b"})"), UpdateCheck::Failed},
        {make_feed("1.1", "windows-x64", build), UpdateCheck::Failed},
        {make_feed("1.0.6-beta", "windows-x64", build), UpdateCheck::Failed},
        {make_feed("2.0./x", "windows-x64", build), UpdateCheck::Failed},
        {"", UpdateCheck::Failed},
    };
    for (const auto& [feed, outcome] : cases) {
        const UpdateCheck check = evaluate_update_feed(feed, "1.0.5");
        EXPECT_EQ(check.outcome, outcome) << feed;
        // An update is present exactly when the outcome is Available, so callers may go by either.
        EXPECT_EQ(check.update.has_value(), outcome == UpdateCheck::Available) << feed;
    }
}

TEST(ReleaseDocuments, AreFetchedFresh) {
    LocalStudio server;
    // The two documents get different versions and notes, so that one read in place of the other
    // would show.
    const auto build = server.publish_launcher("new", {.version = "9.0.0", .notes = {"Faster"}});
    server.publish_policy({.minimum = "2.0.0", .notes = {"Required"}});
    const HttpClient http;

    const auto update = check_client_update(http, server.url()).update;
    ASSERT_TRUE(update);
    EXPECT_EQ(update->version, "9.0.0");
    EXPECT_THAT(update->notes, ElementsAre("Faster"));
    EXPECT_EQ(update->artifact.url, server.url(build.address));

    const auto policy = fetch_client_policy(http, server.url());
    ASSERT_TRUE(policy);
    EXPECT_EQ(policy->minimum, "2.0.0");
    EXPECT_THAT(policy->notes, ElementsAre("Required"));

    for (const auto* path : {"/torvyn-client/latest.json", "/torvyn-client/client-policy.json"}) {
        EXPECT_EQ(server.requests(path).at(0).header("Cache-Control"), "no-cache") << path;
    }
}

TEST(ReleaseDocuments, CountForNothingUnlessTheyArriveWell) {
    LocalStudio server;
    const HttpClient http;
    // Valid as a feed and as a policy, with a version too old to be offered. Were the status or
    // the missing end overlooked, the feed would count as up to date instead of failed.
    const std::string readable_as_both = R"({"version": "0.0.1"})";
    // The third body is cut just after its closing brace and loses only blanks. What arrives is
    // complete JSON, so only the length tells that something is missing.
    const studio::Fault faults[] = {
        {.status = 404, .body = readable_as_both},
        {.status = 500, .body = readable_as_both},
        {.body = readable_as_both + "   ", .cut_after = readable_as_both.size()},
        {.body = "<html>"},
        {.hang_up = true},
    };
    for (const studio::Fault& fault : faults) {
        server.clear_faults();
        // Both documents lie under this path, so one fault spoils both.
        server.add_fault("/torvyn-client/", fault);
        EXPECT_EQ(check_client_update(http, server.url()).outcome, UpdateCheck::Failed);
        EXPECT_FALSE(fetch_client_policy(http, server.url()));
    }
}

} // namespace
} // namespace torvyn::test
