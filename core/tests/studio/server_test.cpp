// Other tests trust the studio to misbehave exactly as told, so that much is checked here.

#include <future>

#include <gtest/gtest.h>

#include "base/digest.h"
#include "net/http_client.h"
#include "studio_fixture/local_studio.h"

namespace torvyn::test {
namespace {

/// What arrived: the status, a blank, the body, and "..." when the body broke off.
std::string fetch(const HttpRequest& request) {
    auto response = HttpClient().send(request);
    if (!response) return "no reply";
    std::string received = std::to_string(response->status()) + ' ';
    // An empty piece marks the proper end of the body, while a failed read leaves the loop, so the
    // dots appear only after a failure.
    while (const auto piece = response->read_piece()) {
        if (piece->empty()) return received;
        received += *piece;
    }
    return received + "...";
}

class StudioServer : public testing::Test {
protected:
    // Each digit equals its own offset, so a received body shows which bytes were sent.
    static constexpr const char* CONTENT = "0123456789";

    StudioServer() { studio.publish({{"game.exe", CONTENT}}); }

    std::string fetch_object(std::vector<HttpHeader> headers = {}) const {
        return fetch(
            {.url = studio.url("objects/1/" + hash_bytes(CONTENT)), .headers = std::move(headers)});
    }

    LocalStudio studio;
};

TEST_F(StudioServer, HarmsARangeAsTheFaultSays) {
    // Fault positions count within the reply, not the file. For bytes 2 to 5, corrupt_at 3 hits
    // the "5", whose 0x35 arrives with every bit flipped as 0xCA.
    const std::pair<studio::Fault, std::string> cases[] = {
        {{}, "206 2345"},
        {{.status = 503, .body = "busy"}, "503 busy"},
        {{.hang_up = true}, "no reply"},
        {{.cut_after = 3}, "206 234..."},
        {{.corrupt_at = 3}, "206 234\xCA"},
        {{.overrun = 2}, "206 2345  "},
        {{.ignore_range = true}, "200 0123456789"},
        {{.cut_after = 1, .hide_length = true}, "206 2..."},
        {{.hide_length = true}, "206 2345"},
    };
    for (const auto& [fault, expected] : cases) {
        // Each fault serves one request, so it is used up before the next case.
        studio.add_fault("/objects/", fault, {.times = 1});
        EXPECT_EQ(fetch_object({{"Range", "bytes=2-5"}}), expected);
    }
}

TEST_F(StudioServer, HoldsAStalledBodyUntilItIsReleasedOrTheServerStops) {
    studio.add_fault("/objects/", {.stall_after = 4});
    // The fetch blocks while the body is stalled, so it runs apart from the thread that releases
    // it.
    auto released = std::async([&] { return fetch_object(); });
    ASSERT_TRUE(studio.wait_for_stalls());
    studio.release_stalls();
    EXPECT_EQ(released.get(), "200 0123456789");

    auto dropped = std::async([&] { return fetch_object(); });
    // Stopping before the stall is reached could cut the reply before its first four bytes.
    ASSERT_TRUE(studio.wait_for_stalls());
    studio.stop();
    EXPECT_EQ(dropped.get(), "200 0123...");

    // The stall has no limit on its uses, as the second fetch showed, so the last fetch would hang
    // if it stayed.
    studio.clear_faults();
    ASSERT_TRUE(studio.start());
    EXPECT_EQ(fetch_object(), "200 0123456789");
}

TEST_F(StudioServer, RefusesExpiredGrantsAndPathsThatLeaveTheSite) {
    studio.publish_policy({});
    // The encoded dots decode to "..", so the check has to hold for the decoded path.
    EXPECT_EQ(fetch({.url = studio.url("%2E%2E/releases/kestrune/manifest.json")}), "404 ");
    studio.expire_grants();
    // The object is still published; only the grant has run out.
    EXPECT_EQ(fetch_object(), "403 ");
}

} // namespace
} // namespace torvyn::test
