#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Asks for the client policy and the update feed. Only a user is told that nothing came of it.
Task check_for_updates(AppState& state, bool by_user);

/// Takes over the launcher version that the account service has demanded. False when it has not.
bool adopt_minimum_version(AppState& state);

void toast_update_complete(AppState& state);

Task handle(AppState& state, const Message::CheckForUpdatesPressed&);
Task handle(AppState& state, const Message::ClientPolicyLoaded& message);
Task handle(AppState& state, const Message::UpdateCheckFinished& message);
Task handle(AppState& state, const Message::UpdateClientPressed&);
Task handle(AppState& state, const Message::UpdateDownloaded& message);
Task handle(AppState& state, const Message::RestartToUpdatePressed&);
Task handle(AppState& state, const Message::UpdateApplied& message);

} // namespace torvyn
