#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torvyn {

/// A copy of a WAV file at `volume` percent of its level, 100 at most. None unless it holds 16-bit
/// or 24-bit PCM.
std::optional<std::string> scale_wav_volume(std::string_view wav, std::uint8_t volume);

/// Plays a WAV file on a thread of its own and returns at once.
void play_sound_detached(std::string wav);

} // namespace torvyn
