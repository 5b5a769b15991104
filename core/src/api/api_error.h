#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace torvyn {

/// The failure of a request to the account service.
struct ApiError {
    // The launcher's own codes.
    static constexpr const char* UNREACHABLE = "unreachable";
    static constexpr const char* INVALID_REPLY = "invalid_reply";
    static constexpr const char* INVALID_MANIFEST = "invalid_manifest";
    static constexpr const char* INVALID_MANIFEST_SIGNATURE = "invalid_manifest_signature";
    /// A refusal that names none of the service's codes.
    static constexpr const char* OTHER = "error";

    // The service's codes.
    static constexpr const char* UPDATE_REQUIRED = "update_required";
    static constexpr const char* GAME_UNAVAILABLE = "game_unavailable";
    static constexpr const char* PLAYER_UNAVAILABLE = "player_unavailable";
    static constexpr const char* INVALID_CREDENTIALS = "invalid_credentials";
    static constexpr const char* REQUEST_UNAVAILABLE = "request_unavailable";
    static constexpr const char* DOWNLOAD_UNAVAILABLE = "download_unavailable";
    static constexpr const char* CLIENT_UPDATE_REQUIRED = "client_update_required";
    static constexpr const char* AUTHENTICATION_REQUIRED = "authentication_required";

    std::string code;
    /// The HTTP status; 0 when no reply arrived.
    std::uint16_t status = 0;

    /// True when the service turns this launcher away as too old.
    bool demands_client_update() const { return status == 426 && code == CLIENT_UPDATE_REQUIRED; }

    bool operator==(const ApiError&) const = default;
};

/// For a reply that reports success but cannot be used. Its status is 200 whatever was sent.
inline ApiError make_unusable_reply_error(std::string_view code = ApiError::INVALID_REPLY) {
    return {.code = std::string(code), .status = 200};
}

} // namespace torvyn
