/*
 * These tests follow a game from its catalog entry to its signed manifest. The first two check
 * entries and parsed replies without a server; the others run against the local studio, where a
 * manifest can be had only after publish(). load_catalog asks for the catalog first and for a
 * manifest only if the selected game has a release, while request_manifest goes straight to the
 * second step.
 */
#include <fmt/core.h>

#include "account_service.h"
#include "api/catalog_request.h"
#include "api/manifest_request.h"
#include "base/text.h"

namespace torvyn::test {
namespace {

using Catalog = AccountService;

// Wraps the text of a games list in a reply and hands it to the reader already parsed, so no
// request is made.
ApiResult<std::vector<CatalogGame>> read_games(const std::string& games) {
    return read_catalog_reply(json::parse(R"({"games":)" + games + "}").value());
}

TEST(CatalogEntry, MustBeFitForFileNames) {
    EXPECT_TRUE(is_valid_catalog_entry(make_builtin_catalog_entry()));
    // Both values sit at their limit: the id has 30 + 2 = 32 characters, and the title has 63
    // characters in 64 bytes, as è takes two. One more character in either is refused below.
    EXPECT_TRUE(
        is_valid_catalog_entry({std::string(30, 'a') + "-2", std::string(62, 'T') + "è", "F"}));

    // Ids take neither capitals nor underscores. The bytes C2 85 are the control character U+0085,
    // which is easily missed because it is not ASCII.
    const CatalogGame unfit[] = {
        {"", "T", "F"},          {std::string(33, 'a'), "T", "F"},
        {"Game", "T", "F"},      {"my_game", "T", "F"},
        {"g", "", "F"},          {"g", std::string(63, 'T') + "è", "F"},
        {"g", "A\xC2\x85", "F"}, {"g", "A: B", "F"},
        {"g", "..\\T", "F"},     {"g", "T", ".."},
        {"g", "T", "a/b"},
    };
    for (const CatalogGame& entry : unfit) {
        EXPECT_FALSE(is_valid_catalog_entry(entry)) << entry.game << entry.title << entry.folder;
    }
}

TEST(CatalogReply, DropsUnfitAndRepeatedEntriesButFailsOnABrokenOne) {
    // The first x is unfit and claims nothing, so the second is kept. The first y loses because
    // its folder f equals F without regard to case, yet it still claims its id, which drops the
    // second y. That one leaves G free for z.
    const std::vector<CatalogGame> kept = {{"x", "Kept", "F"}, {"z", "Kept", "G"}};
    EXPECT_EQ(read_games(R"([["x","","E"], ["x","Kept","F"], ["x","Same id","G"],
                             ["y","Same folder","f"], ["y","Claimed id","G"], ["z","Kept","G"]])"),
              kept);

    // A wrong type or a null in place of a platform list fails the whole reply; only well-formed
    // entries are dropped one by one.
    for (const char* games : {"null", "{}", R"([["x",1,"F"]])", R"([["x","T","F",null]])"}) {
        EXPECT_EQ(error_of(read_games(games)), INVALID_REPLY) << games;
    }
}

TEST_F(Catalog, ComesWithTheSelectedGamesReleaseWhenThereIsOne) {
    // A game without a release is a success with a null manifest, so callers must check the
    // pointer.
    EXPECT_EQ(load_catalog(client, token, "kestrune").value().manifest, nullptr);

    server.publish(
        {{"Game.exe", std::string(MIB + 1, 'g')}}, {.version = "2.0", .whole_patches = true});
    // Ids are compared with regard to case. "Kestrune" matches no game, and the last request shows
    // that no manifest was asked for.
    EXPECT_EQ(load_catalog(client, token, "Kestrune").value().manifest, nullptr);
    EXPECT_EQ(last_request(), "catalog {}");

    const LoadedCatalog catalog = load_catalog(client, token, "kestrune").value();
    EXPECT_EQ(last_request(), R"(download/manifest {"game":"kestrune","platform":"windows-x64"})");
    EXPECT_EQ(catalog.games.at(0).platforms.at(0), (PlatformRelease{"windows-x64", "2.0"}));
    ASSERT_NE(catalog.manifest, nullptr);
    EXPECT_EQ(catalog.manifest->files.at(0).patches.size(), 1U);

    // The fault matches only the manifest's path, so the catalog itself still loads. Even so the
    // whole call fails, and the error is not hidden behind a null manifest.
    answer("manifest", {.status = 403, .body = R"({"error":"download_unavailable"})"});
    EXPECT_EQ(
        error_of(load_catalog(client, token, "kestrune")), (ApiError{"download_unavailable", 403}));
}

TEST_F(Catalog, HandsOutNoManifestThatWasTamperedWith) {
    server.publish({{"Game.exe", "game"}, {"data.pak", "data"}});
    // The genuine manifest is fetched as plain JSON and written back to text, so that each case
    // can change one piece of it.
    const json::Object body{{"game", "kestrune"}, {"platform", PLATFORM_ID}};
    const std::string genuine = json::write_compact(
        post_json(client, "download/manifest", token, body).value());

    // The contents are judged before the signature: a path that climbs out or another game's id
    // also breaks the signature, but is reported as invalid_manifest. "evil.dll" is a fit path, so
    // only the signature gives it away.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"\"files\"", "\"list\"", "invalid_reply"},
        {"data.pak", "../data.pak", "invalid_manifest"},
        {"\"kestrune\"", "\"other\"", "invalid_manifest"},
        {"data.pak", "evil.dll", "invalid_manifest_signature"},
        {"\"signature\"", "\"comment\"", "invalid_manifest_signature"},
    };
    for (const auto& [from, to, code] : cases) {
        // Served with status 203, the refusals still carry 200, the status used for a successful
        // answer with unusable contents.
        answer("manifest", {.status = 203, .body = replace_all(genuine, from, to)});
        EXPECT_EQ(error_of(request_manifest(client, token, "kestrune")), (ApiError{code, 200}))
            << to;
    }
}

TEST_F(Catalog, TakesAManifestForAsLongAsItKeepsComing) {
    // A release of many files, whose manifest of about 170 KB takes 3 s at 56 KiB/s.
    Tree game{{"Game.exe", "game"}};
    for (int file = 0; file < 900; ++file) {
        game[fmt::format("Content/Paks/{:04}.pak", file)] = std::to_string(file);
    }
    server.publish(game);
    // The second server shares the first one's store, so the token and the published release are
    // valid there too.
    studio::Server slow(server.store(), {.rate_limit = 56 * KIB});
    ASSERT_TRUE(slow.start());
    const Instant start = Clock::now();
    // The limit of one second is shorter than the whole transfer, so it must apply to the silence
    // between pieces and not to the total time.
    const auto manifest = request_manifest(
        build_api_client("1.0.5", slow.url()), token, "kestrune", nullptr, std::chrono::seconds(1));
    ASSERT_TRUE(manifest) << manifest.error().code;
    EXPECT_EQ(manifest->files.size(), game.size());
    // Shows that the transfer really outlasted the limit; otherwise the success above would prove
    // nothing.
    EXPECT_GT(Clock::now() - start, std::chrono::seconds(2));

    // With no byte received the service counts as unreachable. After five bytes of the body the
    // status is known, so the same silence gives an invalid reply with 200.
    const std::pair<studio::Fault, ApiError> stalls[] = {
        {{.stall = true}, {"unreachable", 0}},
        {{.body = "{\"format\": 1}", .stall_after = 5}, {"invalid_reply", 200}},
    };
    for (const auto& [fault, error] : stalls) {
        answer("manifest", fault);
        const Instant stalled_at = Clock::now();
        const auto stalled = request_manifest(
            client, token, "kestrune", nullptr, std::chrono::seconds(1));
        EXPECT_EQ(error_of(stalled), error);
        EXPECT_LT(Clock::now() - stalled_at, std::chrono::seconds(10));
    }
}

} // namespace
} // namespace torvyn::test
