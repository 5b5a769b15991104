#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

Task handle(AppState& state, const Message::PlayPressed&);
Task handle(AppState& state, const Message::LaunchTicketReceived& message);
Task handle(AppState& state, const Message::GameExited&);

} // namespace torvyn
