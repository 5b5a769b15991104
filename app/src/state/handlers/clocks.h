/*
 * Declares the handlers for the two recurring messages, Tick and Frame.
 */
#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

Task handle(AppState& state, const Message::Tick&);
Task handle(AppState& state, const Message::Frame& message);

} // namespace torvyn
