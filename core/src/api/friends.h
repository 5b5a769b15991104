#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/api_client.h"

namespace torvyn {

struct FriendEntry {
    std::string player;
    std::string name;
    std::string tag;
    /// None for a person who is offline or says nothing.
    std::optional<std::string> status;
    /// Only ever set together with `status`.
    std::optional<std::string> detail;

    bool operator==(const FriendEntry&) const = default;
};

struct FriendsList {
    std::vector<FriendEntry> friends;
    /// Requests that others sent to the account.
    std::vector<FriendEntry> incoming;
    /// Requests that the account sent.
    std::vector<FriendEntry> outgoing;

    bool operator==(const FriendsList&) const = default;
};

struct FriendAction {
    struct Request {
        std::string name;
        std::string tag;
    };
    struct Accept {
        std::string player;
    };
    /// Ends a friendship, or declines or withdraws a request.
    struct Remove {
        std::string player;
    };

    std::variant<Request, Accept, Remove> what;
};

ApiResult<FriendsList> load_friends(const ApiClient& client, std::string_view token);

/// Gives the account's relationships as they are after the action.
ApiResult<FriendsList>
send_friend_action(const ApiClient& client, std::string_view token, const FriendAction& action);

ApiResult<FriendsList> read_friends_reply(const json::Value& reply);

} // namespace torvyn
