/*
 * Turns one account request into a parsed JSON value or an `ApiError`. `build_api_client` sets up
 * the connection and an empty slot for the demanded version. `post_json` sends a body and sorts
 * the outcome by stage: no response, an unreadable body, a refusal or a success. A refusal goes
 * through `read_refusal`, which may also fill the slot that `read_minimum_version` reads.
 */
#include "api/api_client.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/text.h"

namespace torvyn {
namespace {

constexpr auto API_CONNECT_TIMEOUT = std::chrono::seconds(15);
constexpr auto API_REQUEST_TIMEOUT = std::chrono::seconds(30);
constexpr std::size_t API_MAX_IDLE_PER_HOST = 12;
constexpr std::size_t MINIMUM_VERSION_MAX_CHARS = 32;

// A code outside this list becomes `OTHER`, so a new service code must be added here as well as to
// `ApiError`, or callers see it as "error".
constexpr std::array KEPT_CODES{
    ApiError::UPDATE_REQUIRED,        ApiError::GAME_UNAVAILABLE,
    ApiError::PLAYER_UNAVAILABLE,     ApiError::INVALID_CREDENTIALS,
    ApiError::REQUEST_UNAVAILABLE,    ApiError::DOWNLOAD_UNAVAILABLE,
    ApiError::CLIENT_UPDATE_REQUIRED, ApiError::AUTHENTICATION_REQUIRED,
};

std::string_view get_text_or_empty(const json::Value& value) {
    const auto* text = value.get<std::string>();
    return text != nullptr ? *text : std::string_view();
}

ApiError read_refusal(const ApiClient& client, const json::Value& reply, std::uint16_t status) {
    const auto kept = std::ranges::find(KEPT_CODES, get_text_or_empty(reply["error"]));
    ApiError error{.code = kept != KEPT_CODES.end() ? *kept : ApiError::OTHER, .status = status};
    if (error.demands_client_update()) {
        // Only digits and dots of the service's text are stored: "v1.4.2-beta" becomes "1.4.2". A
        // `minimum` that is not a text stores an empty string, not none.
        client.minimum_version->set(
            keep_version_chars(get_text_or_empty(reply["minimum"]), MINIMUM_VERSION_MAX_CHARS));
    }
    return error;
}

} // namespace

ApiClient build_api_client(std::string_view client_version, std::string_view site) {
    // The version goes into two request headers below, so a value that cannot stand in a header
    // stops the program at once.
    if (!is_valid_header_value(client_version)) stop_program("version is ASCII");
    return {
        .site = std::string(site),
        .base = fmt::format("{}api/v1/", site),
        .http = HttpClient({
            .user_agent = fmt::format("TorvynClient/{} ({})", client_version, PLATFORM_ID),
            .headers = {{"X-Torvyn-Client", std::string(client_version)}},
            .connect_timeout = API_CONNECT_TIMEOUT,
            .max_idle_connections = API_MAX_IDLE_PER_HOST,
        }),
        .minimum_version = std::make_shared<Guarded<std::optional<std::string>>>(),
    };
}

ApiResult<json::Value>
post_json(const ApiClient& client, std::string_view path, std::optional<std::string_view> token,
          json::Object body, RequestLimits limits) {
    // Sorting makes the sent bytes independent of the order in which a caller lists the fields.
    json::sort_by_key(body);
    auto response = client.http.send({
        .url = client.base + std::string(path),
        .headers = {{"Content-Type", "application/json"}},
        .bearer_token = std::optional<std::string>(token),
        .body = json::write_compact(std::move(body)),
        .timeout = API_REQUEST_TIMEOUT,
        .idle_limit = limits.stall_limit,
        .should_abort = std::move(limits.should_abort),
    });
    if (!response) return fail(ApiError{.code = ApiError::UNREACHABLE});

    const auto text = response->read_body();
    auto reply = text ? json::parse(*text, json::RepeatedKeys::KeepLast) : std::nullopt;
    // The body is parsed before the status is judged, because a refusal carries its code in the
    // same JSON. A 502 with an HTML page thus gives `INVALID_REPLY` with status 502, not `OTHER`.
    if (!reply) {
        return fail(ApiError{.code = ApiError::INVALID_REPLY, .status = response->status()});
    }
    if (!response->is_success()) return fail(read_refusal(client, *reply, response->status()));
    return std::move(*reply);
}

std::optional<std::string> read_minimum_version(const ApiClient& client) {
    return client.minimum_version->get();
}

std::string keep_version_chars(std::string_view text, std::size_t limit) {
    std::string kept;
    for (const char c : text) {
        // Tested before a character is added, so a limit of 0 gives an empty text.
        if (kept.size() == limit) break;
        if (is_ascii_digit(c) || c == '.') kept += c;
    }
    return kept;
}

} // namespace torvyn
