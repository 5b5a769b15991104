/*
 * The first test takes a friendship through its whole course on the local studio, where every
 * action answers with the new list. The others feed read_friends_reply with rows written by hand,
 * to fix how presence is read and which rows are dropped or fail the reply.
 */
#include "account_service.h"
#include "api/friends.h"

namespace torvyn::test {
namespace {

using Friends = AccountService;

// Takes rows without the list's brackets, separated by commas.
ApiResult<FriendsList> read_rows(const std::string& rows) {
    return read_friends_reply(json::parse(R"({"relationships":[)" + rows + "]}").value());
}

// Gives a row in its object form, with a map name that can serve as the detail.
ApiResult<FriendsList> read_friend_with(const std::string& presence) {
    return read_rows(R"({"player":"p","name":"n","tag":"1","state":"friends","map":"Gate",)"
                     R"("presence":)" +
                     presence + "}");
}

TEST_F(Friends, AreListedRequestedAcceptedAndRemoved) {
    // Later lists are compared with this one, so the test does not depend on how many friends the
    // demo account starts with.
    const FriendsList before = load_friends(client, token).value();
    EXPECT_EQ(last_request(), "friends/list {}");
    const auto act = [&](const FriendAction& action) {
        return send_friend_action(client, token, action);
    };

    EXPECT_EQ(act({FriendAction::Request{"Isolde", "7150"}}).value().outgoing.size(),
              before.outgoing.size() + 1);
    EXPECT_EQ(last_request(), R"(friends/request {"name":"Isolde","tag":"7150"})");

    const std::string asker = before.incoming.at(0).player;
    // Accepting moves the asker from the incoming requests to the friends; removing brings back
    // the very list from before.
    EXPECT_EQ(act({FriendAction::Accept{asker}}).value().friends.size(), before.friends.size() + 1);
    EXPECT_EQ(last_request(), R"(friends/accept {"player":")" + asker + R"("})");
    EXPECT_EQ(act({FriendAction::Remove{asker}}).value().friends, before.friends);
    EXPECT_EQ(last_request(), R"(friends/remove {"player":")" + asker + R"("})");

    // The request was used up by the first acceptance and is not revived by the removal.
    EXPECT_EQ(error_of(act({FriendAction::Accept{asker}})).code, "request_unavailable");
    EXPECT_EQ(error_of(act({FriendAction::Request{"Nobody", "1"}})).code, "player_unavailable");
}

TEST(FriendsReply, GivesAStatusOnlyToThoseWhoAreOnline) {
    using Text = std::optional<std::string>;
    // Offline is recognised in any case, but only as the whole text: "offline soon" is shown as a
    // status. The map fills in the detail only for a plain text; an object or array brings its own
    // or has none. Someone offline loses even a detail that was sent.
    const std::tuple<const char*, Text, Text> cases[] = {
        {"null", {}, {}},
        {R"("")", {}, {}},
        {R"("OffLine")", {}, {}},
        {R"("offline soon")", "offline soon", "Gate"},
        {R"({"state":"Playing"})", "Playing", {}},
        {R"(["Playing","Pass"])", "Playing", "Pass"},
        {R"({"state":"offline","detail":"Pass"})", {}, {}},
    };
    for (const auto& [presence, status, detail] : cases) {
        const FriendEntry expected{"p", "n", "1", status, detail};
        EXPECT_EQ(read_friend_with(presence).value().friends.at(0), expected) << presence;
    }
}

TEST(FriendsReply, DropsUnknownStatesButFailsOnAnyBrokenRow) {
    // States are compared with regard to case, so "Friends" is unknown and its row is dropped
    // without harm to the next.
    const FriendsList expected{.incoming = {{"b", "B", "2"}}};
    EXPECT_EQ(read_rows(R"(["a","A","1","Friends",null,null],["b","B","2","incoming",null,null])"),
              expected);

    EXPECT_EQ(error_of(read_friend_with("1")), INVALID_REPLY);
    // "blocked" would be dropped, but the row is read in full first, and its {} fails the reply.
    EXPECT_EQ(error_of(read_rows(R"(["a","A","1","blocked",{},null])")), INVALID_REPLY);
    // The array form needs all six values, even when the last would be null.
    EXPECT_EQ(error_of(read_rows(R"(["a","A","1","friends",null])")), INVALID_REPLY);
    EXPECT_EQ(error_of(read_friends_reply(json::Object{})), INVALID_REPLY);
}

} // namespace
} // namespace torvyn::test
