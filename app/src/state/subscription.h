#pragma once

#include "state/app_state.h"
#include "toolkit/program.h"

/// What the toolkit asks of the state after every update, besides the view.
namespace torvyn {

/// The events to listen to. Frames are among them only while something visible moves.
toolkit::Subscription subscription(const AppState& state);

/// The window's title, scale and theme.
toolkit::Appearance sync_window_state(const AppState& state);

} // namespace torvyn
