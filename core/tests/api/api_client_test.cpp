/*
 * Each test makes the local studio give a chosen answer and checks what post_json makes of it: the
 * parsed body, an ApiError, or the minimum version that read_minimum_version gives afterwards.
 * answer() replaces the fault set before it, so one server can serve a whole table of cases in
 * turn.
 */
#include "account_service.h"

namespace torvyn::test {
namespace {

using Request = AccountService;

TEST_F(Request, CarriesTheLaunchersHeadersAndASortedCompactBody) {
    // Blanks around the object do no harm, an "error" key does not turn a successful answer into a
    // failure, and of a repeated key the last value counts.
    answer("", {.body = R"( {"error": "ignored", "key": "first", "key": "last"} )"
                        "\r\n"});
    const auto reply = post_json(client, "friends/list", "secret", {{"b", "é\n"}, {"a", true}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(*(*reply)["key"].get<std::string>(), "last");

    const studio::Request sent = server.requests().at(0);
    EXPECT_EQ(sent.method + ' ' + sent.path, "POST /api/v1/friends/list");
    // The keys were given as b, a and go out sorted; the line break is escaped while é stays as it
    // is.
    EXPECT_EQ(sent.body, R"({"a":true,"b":"é\n"})");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    EXPECT_EQ(sent.header("Authorization"), "Bearer secret");
    EXPECT_EQ(sent.header("User-Agent"), "TorvynClient/1.0.5 (windows-x64)");
    EXPECT_EQ(sent.header("X-Torvyn-Client"), "1.0.5");
}

TEST_F(Request, GivesEachFailureItsCode) {
    // Status 0 stands for no answer at all. Cut after 3 bytes, "{}  " still leaves a complete
    // object, yet the short body is refused. A code from the service passes only in the exact form
    // expected: "Game_Unavailable" becomes "error", and so does "unreachable", which the client
    // keeps for its own use.
    const std::pair<studio::Fault, ApiError> cases[] = {
        {{.hang_up = true}, {"unreachable", 0}},
        {{.status = 204}, {"invalid_reply", 204}},
        {{.body = "{} and more"}, {"invalid_reply", 200}},
        {{.body = "{}  ", .cut_after = 3}, {"invalid_reply", 200}},
        {{.status = 500, .body = "<html>"}, {"invalid_reply", 500}},
        {{.status = 400, .body = "[]"}, {"error", 400}},
        {{.status = 400, .body = R"({"error":1})"}, {"error", 400}},
        {{.status = 403, .body = R"({"error":"unreachable"})"}, {"error", 403}},
        {{.status = 404, .body = R"({"error":"Game_Unavailable"})"}, {"error", 404}},
        {{.status = 404, .body = R"({"error":"game_unavailable"})"}, {"game_unavailable", 404}},
    };
    for (const auto& [fault, error] : cases) {
        answer("me", fault);
        EXPECT_EQ(error_of(post_json(client, "me", token, {})), error);
    }
}

TEST_F(Request, RemembersTheVersionThatTheServiceDemands) {
    const auto minimum_after = [&](int status, const std::string& body) {
        answer("me", {.status = status, .body = body});
        // The request goes through a copy and the version is read from the original, so this holds
        // only while copies of a client share what they remember.
        EXPECT_FALSE(post_json(ApiClient(client), "me", token, {}));
        return read_minimum_version(client);
    };
    const std::string demand = R"({"error":"client_update_required","minimum":)";
    // Both the status 426 and the exact code are needed. These two cases come first because the
    // client is shared and must not have remembered a version yet.
    EXPECT_EQ(minimum_after(426, R"({"error":"update_required","minimum":"2"})"), std::nullopt);
    EXPECT_EQ(minimum_after(400, demand + R"("2"})"), std::nullopt);
    EXPECT_EQ(minimum_after(426, demand + R"("v2.1.0-beta"})"), "2.1.0");
    // Forty nines are cut to 32 characters.
    EXPECT_EQ(
        minimum_after(426, demand + "\"v" + std::string(40, '9') + "\"}"), std::string(32, '9'));
    // A number is no usable version, but the demand still counts: the result is an empty text, not
    // nullopt.
    EXPECT_EQ(minimum_after(426, demand + "2}"), "");
}

} // namespace
} // namespace torvyn::test
