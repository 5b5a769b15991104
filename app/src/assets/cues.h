#pragma once

#include <cstdint>
#include <string_view>

namespace torvyn {

enum class SoundCue : std::uint8_t {
    Click,
    Navigate,
    Confirm,
    Back,
    ToggleOn,
    ToggleOff,
    Error,
    Success,
    Launch,
};

/// The cue's WAV file: stereo, 48,000 samples per second, 24 bits per sample.
std::string_view get_embedded_cue(SoundCue cue);

} // namespace torvyn
