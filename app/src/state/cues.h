#pragma once

#include "assets/cues.h"
#include "state/app_state.h"

namespace torvyn {

/// Plays the cue at the user's volume, unless sounds are off. It does not wait for the end.
void play_cue(const AppState& state, SoundCue cue);

} // namespace torvyn
