#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Forgets the account and all that came with it, and abandons what was under way for it.
void sign_out_locally(AppState& state);

/// Signs out and says why, for a token that the service has refused.
void expire_session(AppState& state);

/// The common answer to a failed request to the account service.
void map_access_error(AppState& state, const ApiError& error);

Task handle(AppState& state, const Message::EmailChanged& message);
Task handle(AppState& state, const Message::PasswordChanged& message);
Task handle(AppState& state, const Message::StaySignedInToggled& message);
Task handle(AppState& state, const Message::SignInSubmitted&);
Task handle(AppState& state, const Message::SignInFinished& message);
Task handle(AppState& state, const Message::SessionChecked& message);
Task handle(AppState& state, const Message::SignOutPressed&);
Task handle(AppState& state, const Message::SignOutEverywherePressed&);
Task handle(AppState& state, const Message::SignedOut& message);

} // namespace torvyn
