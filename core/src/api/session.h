#pragma once

#include <string>
#include <string_view>

#include "api/api_client.h"
#include "api/profile.h"

namespace torvyn {

/// The failures of `check_session`.
constexpr const char* SESSION_EXPIRED = "expired";
constexpr const char* SESSION_OFFLINE = "offline";

struct SignedIn {
    std::string token;
    Profile profile;
};

struct SignOutOutcome {
    bool everywhere = false;
    /// False when the session may still be valid on the service.
    bool confirmed = false;
};

/// What the player reads when signing in has failed.
std::string describe_sign_in_failure(const ApiError& error);

/// Fails with a text for the user.
Result<SignedIn> sign_in(const ApiClient& client, std::string_view email, std::string_view password,
                         bool remember);

/// Fails with `SESSION_EXPIRED`, having deleted the stored token, when the service rejects the
/// token, and with `SESSION_OFFLINE` for any other reason.
Result<Profile> check_session(const ApiClient& client, std::string_view token);

SignOutOutcome sign_out(const ApiClient& client, std::string_view token, bool everywhere);

ApiResult<SignedIn> read_sign_in_reply(const json::Value& reply);
ApiResult<Profile> read_reply_profile(const json::Value& reply);

} // namespace torvyn
