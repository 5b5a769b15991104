#pragma once

#include "state/app_state.h"

/// Progress arrives in steps, and the numbers that the views show glide after it.
namespace torvyn {

/// Moves the `smoothed_` values towards the real ones, for a frame of `dt` seconds.
void smooth_progress(AppState& state, float dt);

/// True until all of them have caught up.
bool is_progress_gliding(const AppState& state);

} // namespace torvyn
