#pragma once

#include <string>

namespace torvyn {

/// Plays a WAV file from memory and returns when it has ended. A sound that the system cannot play
/// is skipped.
void play_sound_blocking(const std::string& wav);

} // namespace torvyn
