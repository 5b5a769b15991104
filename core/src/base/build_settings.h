#pragma once

#include <string_view>

/// What CMake fixes when the launcher is built. Nothing changes these at run time.
namespace torvyn {

constexpr std::string_view PLATFORM_ID = "windows-x64";

extern const std::string_view CLIENT_VERSION;

/// The https root of the game's site and of the account service, with its final slash.
extern const std::string_view GAME_SITE;
/// The host name alone of `GAME_SITE`.
extern const std::string_view GAME_HOST;
/// The https root of the studio's site, with its final slash.
extern const std::string_view STUDIO_SITE;
extern const std::string_view CHAT_URL;
extern const std::string_view VIDEO_URL;

/// The Ed25519 key, in Base64, that checks manifests and launcher builds.
extern const std::string_view SIGNING_PUBLIC_KEY;

/// The PEM certificate that a development build trusts in place of the system's authorities.
/// Empty in a release.
extern const std::string_view DEVELOPMENT_AUTHORITY;

} // namespace torvyn
