#pragma once

#include <string>

namespace torvyn {

/// Plays a WAV file from memory and returns when it has ended. An unplayable one is skipped.
void play_sound_blocking(const std::string& wav);

} // namespace torvyn
