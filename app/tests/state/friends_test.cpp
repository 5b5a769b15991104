/*
 * Drives the friends list of a signed-in player: typing a name and tag, sending and answering
 * requests, and refreshing. What the client decides by itself is checked by the requests that
 * reach the studio, the rest by the state and the toasts. Replies carry a generation number, and
 * the tests send some by hand to control which one arrives late. Time moves only when a test
 * advances it.
 */
#include "scenario.h"

namespace torvyn::test {
namespace {

class Friends : public Scenario {
protected:
    Friends() {
        start();
        sign_in();
        // Signing in makes requests of its own; they are cleared so that the tests count only what
        // follows.
        studio.clear_requests();
    }

    void ask(const std::string& name_and_tag) {
        send(Message::FriendQueryChanged{name_and_tag});
        run(Message::FriendRequestSubmitted{});
    }

    // Lets the time pass, waits for the work it set off, and clears the record, so each call
    // counts only its own refreshes.
    std::size_t count_refreshes_after(Duration time) {
        ui().advance(time);
        ui().settle();
        const std::size_t count = studio.requests("friends/list").size();
        studio.clear_requests();
        return count;
    }
};

TEST_F(Friends, APastedNameAndTagFillsBothFields) {
    const std::array<std::string, 3> rows[] = {
        {" Ada ", " Ada ", ""},
        {"Ada#ab1", "Ada", "AB1"},
        {"Ada / ab2 ", "Ada", "AB2"},
        {"A#da\u2720x3", "A#da", "X3"},
        {"#", "", ""},
    };
    for (const auto& [typed, name, tag] : rows) {
        send(Message::FriendQueryChanged{typed});
        EXPECT_EQ(state().friend_name_input, name);
        EXPECT_EQ(state().friend_tag_input, tag);
    }
    // Only the leading # signs are dropped; the one between the letters stays.
    send(Message::FriendTagChanged{"##x#y"});
    EXPECT_EQ(state().friend_tag_input, "X#Y");
    send(Message::FriendTagChanged{"#"});
    EXPECT_EQ(state().friend_tag_input, "");
}

TEST_F(Friends, ARequestThatCannotSucceedIsNotSent) {
    const char* const malformed = "Enter a name and a 2-4 character tag, or paste Name#TAG.";
    // The malformed rows have no name, a tag of one character, a tag of five, and a tag with a
    // hyphen. The rows for the player and the friend are typed in another case, so names are
    // compared without regard to it.
    const std::pair<const char*, const char*> rows[] = {
        {"#12", malformed},
        {"Ada#1", malformed},
        {"Ada#12345", malformed},
        {"Ada#1-2", malformed},
        {"wREN#4821", "Enter another player's name and tag."},
        {"aldric#0417", "You're already friends."},
        {"Halvard#5519", "You already sent this player a request."},
    };
    for (const auto& [typed, error] : rows) {
        ask(typed);
        EXPECT_EQ(state().friends_error, error);
    }
    EXPECT_THAT(studio.requests(), IsEmpty());
}

TEST_F(Friends, RequestsAreSentAnsweredAndWithdrawn) {
    ask("Isolde#7150");
    EXPECT_THAT(state().outgoing_requests, SizeIs(2));
    EXPECT_EQ(state().friend_name_input + state().friend_tag_input, "");
    // The same message that declines an incoming request withdraws one that was sent.
    run(Message::DeclineFriendPressed{std::string(studio::UNKNOWN_PLAYER.player)});
    EXPECT_THAT(state().outgoing_requests, SizeIs(1));
    // Asking this player makes a friend at once and leaves no request waiting, as the last toast
    // shows.
    ask("corvane#3306");
    EXPECT_THAT(state().friends, SizeIs(6));
    EXPECT_THAT(
        take_toasts(),
        ElementsAre("Success: Friends / Friend request sent", "Success: Friends / Request removed",
                    "Success: Friends / You're now friends"));
    run(Message::CopyFriendIdPressed{});
    EXPECT_EQ(ui().clipboard(), "Wren#4821");
}

TEST_F(Friends, AFailedActionIsToastedOnlyWhileThePanelIsClosed) {
    run(Message::AcceptFriendPressed{"p-0"});
    EXPECT_THAT(take_toasts(),
                ElementsAre("Error: Friends / Request no longer available. Refresh Friends."));

    run(Message::OverlayToggled{Overlay::Friends});
    // With the panel open the error appears there and not as a toast, and the name stays in its
    // field to be corrected.
    ask("Nobody#00");
    EXPECT_EQ(state().friends_error, "Player unavailable. Check the name and tag.");
    EXPECT_EQ(state().friend_name_input, "Nobody");
    EXPECT_THAT(take_toasts(), IsEmpty());
}

TEST_F(Friends, AnActionOvertakesARefresh) {
    // Copies the requests as they are before the action, to serve as the late reply of the
    // refresh.
    const FriendsList before{.incoming = state().incoming_requests};
    send(Message::FriendsRefreshPressed{});
    const std::uint64_t refresh = state().friends_generation;
    run(Message::AcceptFriendPressed{std::string(studio::REQUESTING_PLAYER.player)});
    // This reply still holds the accepted request but bears the generation from before the action.
    // Were it applied, the request would come back.
    send(Message::FriendsLoaded{before, refresh});
    EXPECT_THAT(state().incoming_requests, IsEmpty());
    EXPECT_FALSE(state().friends_loading || state().friend_action_busy);
    EXPECT_THAT(take_toasts(), ElementsAre("Success: Friends / Friend request accepted"));
}

TEST_F(Friends, NewRequestsAreAnnouncedOnceAndOnlyInAnOpenWindow) {
    // Begins with the requests already known, so that only the names added later count as new. The
    // list grows from call to call, as a real reply repeats what is still open.
    FriendsList lists{.incoming = state().incoming_requests};
    const auto receive = [&](const std::vector<std::string>& names) {
        for (const auto& name : names) {
            lists.incoming.push_back({name, name, "01"});
        }
        // Carries the current generation, without which the reply would be passed over as
        // outdated.
        send(Message::FriendsLoaded{lists, state().friends_generation});
        return take_toasts();
    };
    EXPECT_THAT(receive({"Ada"}), ElementsAre("Success: New friend request / Ada#01"));
    EXPECT_THAT(
        receive({"Bo", "Cy"}), ElementsAre("Success: New friend request / Bo#01 and 1 more"));
    // The same list once more brings no toast, since each request is announced once.
    EXPECT_THAT(receive({}), IsEmpty());
    send(Message::ClosePressed{});
    EXPECT_THAT(receive({"Di"}), IsEmpty());
}

TEST_F(Friends, AreRefreshedWhileTheUserWatchesAndSoonerWithThePanelOpen) {
    send(Message::PageSelected{Page::Library});
    // None after 29 seconds and one by 31 puts the interval at about 30. With the panel open, the
    // same method gives about 10.
    EXPECT_EQ(count_refreshes_after(29s), 0);
    EXPECT_EQ(count_refreshes_after(2s), 1);
    send(Message::OverlayToggled{Overlay::Friends});
    // Opening the panel refreshes at once, without waiting for the interval.
    EXPECT_EQ(count_refreshes_after(0s), 1);
    EXPECT_EQ(count_refreshes_after(9s), 0);
    EXPECT_EQ(count_refreshes_after(2s), 1);
    // Without the focus nobody is taken to be watching, so even a full minute brings no refresh,
    // though the panel is open.
    ui().set_window_focus(false);
    EXPECT_EQ(count_refreshes_after(60s), 0);
}

} // namespace
} // namespace torvyn::test
