#pragma once

#include <string_view>

namespace torvyn::studio {

struct Player {
    std::string_view player;
    std::string_view name;
    std::string_view tag;
};

/// The one account that signs in. It starts with five friends, three of them online, one incoming
/// request and one outgoing.
constexpr Player DEMO_PLAYER = {"p-1001", "Wren", "4821"};
constexpr std::string_view DEMO_EMAIL = "wren@example.com";
constexpr std::string_view DEMO_PASSWORD = "kestrune";

/// Has asked to be the demo player's friend.
constexpr Player REQUESTING_PLAYER = {"p-1007", "Corvane", "3306"};
/// Has nothing to do with the demo player yet, and so can be sent a request.
constexpr Player UNKNOWN_PLAYER = {"p-1009", "Isolde", "7150"};

} // namespace torvyn::studio
