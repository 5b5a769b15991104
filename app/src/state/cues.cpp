/*
 * Scales an embedded cue to the user's volume and hands the result to the state's `speaker`.
 */
#include "state/cues.h"

namespace torvyn {

void play_cue(const AppState& state, SoundCue cue) {
    if (!state.settings.sounds || state.settings.volume == 0) return;
    // Without a scaled WAV, the cue is skipped silently.
    if (auto wav = scale_wav_volume(get_embedded_cue(cue), state.settings.volume)) {
        state.speaker(std::move(*wav));
    }
}

} // namespace torvyn
