#pragma once

#include "state/app_state.h"

namespace torvyn {

/// Starts a transition for whatever has changed since the last call. So no handler animates.
void start_transitions(AppState& state);

bool is_transition_running(const AppState& state);

} // namespace torvyn
