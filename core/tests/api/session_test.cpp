/*
 * The tests take a session through signing in, checking, signing out and asking for a launch
 * ticket. Most of them turn on the difference between a service that rejects a token and one that
 * merely gives no usable answer, since only the first may cost the player the stored sign-in. Two
 * tokens are in play: the fixture's own and the one that sign_in returns.
 */
#include "account_service.h"
#include "api/launch_ticket.h"
#include "api/session.h"
#include "platform/credentials.h"
#include "support/sandbox.h"

namespace torvyn::test {
namespace {

using Session = AccountService;

// The text for failures that have no message of their own, unusable replies among them.
constexpr const char* SIGN_IN_FAILED = "Sign-in failed. Check your details and try again.";

// Builds a successful reply around the token; `more` follows it and by default completes the reply
// with the tag.
studio::Fault make_sign_in_reply(const std::string& token,
                                 const std::string& more = R"(,"tag":"1")") {
    return {.body = R"({"player":"p","name":"n","token":")" + token + '"' + more + '}'};
}

TEST_F(Session, LastsFromSignInToSignOut) {
    const auto session = sign_in(client, studio::DEMO_EMAIL, studio::DEMO_PASSWORD, true);
    ASSERT_TRUE(session);
    EXPECT_EQ(last_request(),
              R"(login {"email":"wren@example.com","password":"kestrune","remember":true})");
    // There is no token to send before signing in.
    EXPECT_FALSE(server.requests().back().header("Authorization"));
    EXPECT_EQ(session->profile, (Profile{"p-1001", "Wren", "4821", "wren@example.com"}));

    EXPECT_EQ(check_session(client, session->token), session->profile);
    EXPECT_EQ(last_request(), "me {}");

    // This ends only the new session. The fixture's token must outlive it, as the next call signs
    // out with it.
    EXPECT_TRUE(sign_out(client, session->token, false).confirmed);
    EXPECT_FALSE(server.has_session(session->token));
    EXPECT_TRUE(sign_out(client, token, true).confirmed);
    EXPECT_EQ(last_request(), "logout-all {}");

    // The token died with the sign-out before, so the service refuses it: `everywhere` repeats
    // what was asked for, `confirmed` tells whether the service agreed.
    const SignOutOutcome rejected = sign_out(client, token, true);
    EXPECT_TRUE(rejected.everywhere);
    EXPECT_FALSE(rejected.confirmed);
}

TEST_F(Session, SaysWhySigningInFailed) {
    // The first case has no fault, so the studio itself refuses the wrong password. A 401 is
    // enough whatever its body, but a 426 needs the exact code. Tokens of 32 to 128 characters
    // pass, with _ and - allowed: 31, 129 and an added = are refused, and so is a reply without
    // the tag.
    const std::pair<studio::Fault, const char*> cases[] = {
        {{}, "Incorrect email or password."},
        {{.status = 401, .body = "<html>"}, "Incorrect email or password."},
        {{.hang_up = true},
         "Cannot reach the account service. Check your connection and try again."},
        {{.status = 429}, "Too many attempts. Try again in a moment."},
        {{.status = 426, .body = R"({"error":"client_update_required"})"},
         "Update Torvyn Client to sign in."},
        {{.status = 426, .body = R"({"error":"update_required"})"}, SIGN_IN_FAILED},
        {make_sign_in_reply(std::string(31, 'a')), SIGN_IN_FAILED},
        {make_sign_in_reply(std::string(32, '_')), ""},
        {make_sign_in_reply(std::string(128, '-')), ""},
        {make_sign_in_reply(std::string(129, 'a')), SIGN_IN_FAILED},
        {make_sign_in_reply(std::string(32, 'a') + '='), SIGN_IN_FAILED},
        {make_sign_in_reply(std::string(32, 'a'), ""), SIGN_IN_FAILED},
    };
    for (const auto& [fault, text] : cases) {
        answer("login", fault);
        // error_of gives an empty text for a success, which is what the accepted tokens expect.
        EXPECT_EQ(error_of(sign_in(client, studio::DEMO_EMAIL, "wrong", false)), text)
            << fault.body.value_or("");
    }
}

TEST_F(Session, ForgetsTheStoredTokenOnlyWhenTheServiceRejectsIt) {
    const Sandbox sandbox;
    ASSERT_TRUE(store_session_token(token));
    // A 403, or a 200 without a profile, says nothing certain about the token, so it is treated
    // like a lost connection and the token stays stored.
    const studio::Fault outages[] = {{.hang_up = true}, {.status = 403}, {.body = "{}"}};
    for (const studio::Fault& fault : outages) {
        answer("me", fault);
        EXPECT_EQ(error_of(check_session(client, token)), "offline");
        EXPECT_EQ(load_session_token(), token);
    }

    // The last fault would go on answering for "me" and hide the revocation, so it has to be
    // cleared first.
    server.clear_faults();
    server.revoke_sessions();
    EXPECT_EQ(error_of(check_session(client, token)), "expired");
    // check_session removed the token itself; the caller has nothing left to do.
    EXPECT_EQ(load_session_token(), std::nullopt);
}

TEST_F(Session, GetsALaunchTicketThatIsSafeOnACommandLine) {
    server.publish({{"Game.exe", "game"}}, {.build = "b7"});
    const auto request = [&] { return request_launch_ticket(client, token, "kestrune", "b7"); };

    const auto ticket = request();
    EXPECT_EQ(ticket, (LaunchTicket{.build = "b7", .handover = server.handovers().at(0).value}));
    EXPECT_EQ(last_request(),
              R"(launch/handover {"build":"b7","game":"kestrune","platform":"windows-x64"})");

    server.revoke_sessions();
    // Unlike check_session, this passes on the service's own code and status.
    EXPECT_EQ(error_of(request()), (ApiError{"authentication_required", 401}));
    // The value begins with a well-formed token, but the blank after it would start a second
    // argument on the game's command line, so all of it is refused.
    answer("handover", {.status = 201, .body = R"({"handover":")" + token + R"( -exec"})"});
    EXPECT_EQ(error_of(request()), INVALID_REPLY);
}

} // namespace
} // namespace torvyn::test
