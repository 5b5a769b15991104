#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/api_error.h"
#include "base/build_settings.h"
#include "base/guarded.h"
#include "base/json.h"
#include "base/result.h"
#include "net/http_client.h"

namespace torvyn {

template <typename T>
using ApiResult = Result<T, ApiError>;

/// The handle through which every request of the launcher goes. Copies share `http` and the
/// minimum version, and any thread may use one. Every request blocks until it has its answer.
struct ApiClient {
    /// The https root of the game's site, with its final slash.
    std::string site;
    /// The root of the account requests on that site, with its final slash.
    std::string base;
    HttpClient http;
    std::shared_ptr<Guarded<std::optional<std::string>>> minimum_version;
};

ApiClient build_api_client(std::string_view client_version, std::string_view site = GAME_SITE);

/// How an account request may end before its reply is whole.
struct RequestLimits {
    /// Asked before each piece of the reply, and ten times a second while it waits.
    std::function<bool()> should_abort;
    /// When set, the request fails only after this long without a byte of its head or body, in
    /// place of the limit on the whole exchange. For a reply that grows with what it describes.
    std::optional<Duration> stall_limit;
};

/// Makes one account request, and gives the value of a reply that reports success.
ApiResult<json::Value>
post_json(const ApiClient& client, std::string_view path, std::optional<std::string_view> token,
          json::Object body, RequestLimits limits = {});

/// The launcher version that the service last demanded; none until it demands one.
std::optional<std::string> read_minimum_version(const ApiClient& client);

/// The first `limit` of the text's digits and dots.
std::string keep_version_chars(std::string_view text, std::size_t limit);

} // namespace torvyn
