/*
 * Signs in, checks a stored session and signs out, turning `ApiError` into what each caller needs:
 * a sentence for the player, one of two session codes, or a flag. Signing in and checking share
 * `read_reply_profile`.
 */
#include "api/session.h"

#include "api/reply.h"
#include "api/token.h"
#include "platform/credentials.h"

namespace torvyn {
namespace {

ApiResult<SignedIn> request_session(const ApiClient& client, json::Object credentials) {
    const auto reply = TRY(post_json(client, "login", std::nullopt, std::move(credentials)));
    return read_sign_in_reply(reply);
}

ApiResult<Profile> request_profile(const ApiClient& client, std::string_view token) {
    const auto reply = TRY(post_json(client, "me", token, {}));
    return read_reply_profile(reply);
}

} // namespace

std::string describe_sign_in_failure(const ApiError& error) {
    // Tested before the status, as 426 would otherwise end in the general text below.
    if (error.demands_client_update()) return "Update Torvyn Client to sign in.";
    switch (error.status) {
        // Status 0 means that no reply arrived. A success that could not be used has status 200
        // and takes the default.
        case 0: return "Cannot reach the account service. Check your connection and try again.";
        case 401: return "Incorrect email or password.";
        case 429: return "Too many attempts. Try again in a moment.";
        default: return "Sign-in failed. Check your details and try again.";
    }
}

Result<SignedIn> sign_in(const ApiClient& client, std::string_view email, std::string_view password,
                         bool remember) {
    return request_session(
               client, {{"email", email}, {"password", password}, {"remember", remember}})
        .map_error(describe_sign_in_failure);
}

Result<Profile> check_session(const ApiClient& client, std::string_view token) {
    auto profile = request_profile(client, token);
    if (profile) return std::move(*profile);
    // Only a 401 shows that the token was rejected. After a lost connection or a 500 the stored
    // token stays, so a later check can still succeed.
    if (profile.error().status != 401) return fail(SESSION_OFFLINE);
    delete_session_token();
    return fail(SESSION_EXPIRED);
}

SignOutOutcome sign_out(const ApiClient& client, std::string_view token, bool everywhere) {
    const auto reply = post_json(client, everywhere ? "logout-all" : "logout", token, {});
    // An error or an unreadable reply counts as unconfirmed. The stored token is not deleted here.
    return {.everywhere = everywhere, .confirmed = reply.has_value()};
}

ApiResult<SignedIn> read_sign_in_reply(const json::Value& reply) {
    auto token = TRY(read_token(reply["token"]));
    // The profile's fields lie beside `token` in the same object, so the whole reply is read
    // again. If either part is bad, the sign-in fails.
    auto profile = TRY(read_reply_profile(reply));
    return SignedIn{.token = std::move(token), .profile = std::move(profile)};
}

ApiResult<Profile> read_reply_profile(const json::Value& reply) {
    return read_reply<Profile>(reply);
}

} // namespace torvyn
