/*
 * Sends friend requests and actions, and turns the reply to each into a complete `FriendsList`.
 * Loading and acting share one path: `ask` posts the body, and `read_friends_reply` converts the
 * rows and sorts them into three groups. One unreadable row fails the whole list.
 */
#include "api/friends.h"

#include "api/reply.h"
#include "base/text.h"

namespace torvyn {
namespace {

struct Presence {
    std::string state;
    std::optional<std::string> detail;
};

// One relationship as the service sends it. `state` here is the kind of relationship, such as
// "incoming"; whether the person is online is told by `presence`.
struct Row {
    std::string player;
    std::string name;
    std::string tag;
    std::string state;
    /// Null, a text or a `Presence`.
    json::Value presence;
    /// The detail of a presence that is a plain text.
    std::optional<std::string> map;
};

struct Reply {
    std::vector<Row> relationships;
};

} // namespace

// The anonymous namespace is closed around these layouts because a specialization must stand in a
// namespace that encloses its template. They must also precede the first `read_reply` that uses
// them.
template <>
inline constexpr auto json::layout<Presence> = json::Fields{
    json::required("state", &Presence::state),
    json::optional("detail", &Presence::detail),
};

template <>
inline constexpr auto json::layout<Row> = json::Fields{
    json::required("player", &Row::player),     json::required("name", &Row::name),
    json::required("tag", &Row::tag),           json::required("state", &Row::state),
    json::nullable("presence", &Row::presence), json::nullable("map", &Row::map),
};

template <>
inline constexpr auto json::layout<Reply> = json::Fields{
    json::required("relationships", &Reply::relationships),
};

namespace {

// Brings the three forms of a presence to one. Null gives an empty state, which `read_entry` takes
// as offline. The text "playing" with the map "Harbor" gives that state with that detail. With a
// record, the row's `map` is ignored.
ApiResult<Presence> read_presence(const Row& row) {
    if (row.presence.is_null()) return Presence{};
    if (const auto* text = row.presence.get<std::string>()) {
        return Presence{.state = *text, .detail = row.map};
    }
    return read_reply<Presence>(row.presence);
}

ApiResult<FriendEntry> read_entry(const Row& row) {
    Presence presence = TRY(read_presence(row));
    FriendEntry entry{.player = row.player, .name = row.name, .tag = row.tag};
    // Status and detail are set together or not at all, so an offline person's leftover detail is
    // dropped.
    if (!presence.state.empty() && !equals_ignoring_ascii_case(presence.state, "offline")) {
        entry.status = std::move(presence.state);
        entry.detail = std::move(presence.detail);
    }
    return entry;
}

// The pointer leads into `list`, so it is good only while that list lives. Null means an unknown
// state.
std::vector<FriendEntry>* find_group(FriendsList& list, std::string_view state) {
    if (state == "friends") return &list.friends;
    if (state == "incoming") return &list.incoming;
    if (state == "outgoing") return &list.outgoing;
    return nullptr;
}

ApiResult<FriendsList> ask(const ApiClient& client, std::string_view path, std::string_view token,
                           json::Object body) {
    const auto reply = TRY(post_json(client, path, token, std::move(body)));
    return read_friends_reply(reply);
}

ApiResult<FriendsList> accept_or_remove_friend(const ApiClient& client, std::string_view token,
                                               std::string_view player, bool accept) {
    return ask(client, accept ? "friends/accept" : "friends/remove", token, {{"player", player}});
}

} // namespace

ApiResult<FriendsList> load_friends(const ApiClient& client, std::string_view token) {
    return ask(client, "friends/list", token, {});
}

ApiResult<FriendsList>
send_friend_action(const ApiClient& client, std::string_view token, const FriendAction& action) {
    if (const auto* accept = std::get_if<FriendAction::Accept>(&action.what)) {
        return accept_or_remove_friend(client, token, accept->player, true);
    }
    if (const auto* remove = std::get_if<FriendAction::Remove>(&action.what)) {
        return accept_or_remove_friend(client, token, remove->player, false);
    }
    // `Accept` and `Remove` have returned above, so `Request` is the alternative left. The names
    // bind in the order of its members.
    const auto& [name, tag] = std::get<FriendAction::Request>(action.what);
    return ask(client, "friends/request", token, {{"name", name}, {"tag", tag}});
}

ApiResult<FriendsList> read_friends_reply(const json::Value& reply) {
    const auto rows = TRY(read_reply<Reply>(reply)).relationships;
    FriendsList list;
    for (const Row& row : rows) {
        FriendEntry entry = TRY(read_entry(row));
        // A row of an unknown state is left out, yet it was read first, so a malformed presence in
        // it still fails the list.
        if (auto* group = find_group(list, row.state)) group->push_back(std::move(entry));
    }
    return list;
}

} // namespace torvyn
