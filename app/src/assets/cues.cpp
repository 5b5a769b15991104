/*
 * Maps each `SoundCue` to its embedded WAV data, with a switch instead of a table, so the order of
 * the enum does not matter here.
 */
#include "assets/cues.h"

namespace torvyn {

extern const std::string_view CLICK_WAV, NAVIGATE_WAV, CONFIRM_WAV, BACK_WAV, TOGGLE_ON_WAV,
    TOGGLE_OFF_WAV, ERROR_WAV, SUCCESS_WAV, LAUNCH_WAV;

std::string_view get_embedded_cue(SoundCue cue) {
    switch (cue) {
        case SoundCue::Click: return CLICK_WAV;
        case SoundCue::Navigate: return NAVIGATE_WAV;
        case SoundCue::Confirm: return CONFIRM_WAV;
        case SoundCue::Back: return BACK_WAV;
        case SoundCue::ToggleOn: return TOGGLE_ON_WAV;
        case SoundCue::ToggleOff: return TOGGLE_OFF_WAV;
        case SoundCue::Error: return ERROR_WAV;
        case SoundCue::Success: return SUCCESS_WAV;
        case SoundCue::Launch: return LAUNCH_WAV;
    }
    // Reached only by a value that is no enumerator. Without a `default`, compilers can warn about
    // a cue that has no case.
    return {};
}

} // namespace torvyn
