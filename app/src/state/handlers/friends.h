#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Asks for the lists, unless a request for them or a change to them is under way.
Task refresh_friends(AppState& state);

/// Empties the friends panel. Answers that are still on their way will be dropped.
void forget_friends(AppState& state);

Task handle(AppState& state, const Message::FriendsRefreshPressed&);
Task handle(AppState& state, const Message::FriendsLoaded& message);
Task handle(AppState& state, const Message::FriendQueryChanged& message);
Task handle(AppState& state, const Message::FriendTagChanged& message);
Task handle(AppState& state, const Message::FriendRequestSubmitted&);
Task handle(AppState& state, const Message::AcceptFriendPressed& message);
Task handle(AppState& state, const Message::DeclineFriendPressed& message);
Task handle(AppState& state, const Message::FriendActionFinished& message);
Task handle(AppState& state, const Message::CopyFriendIdPressed&);
Task handle(AppState& state, const Message::NotificationsCleared&);

} // namespace torvyn
