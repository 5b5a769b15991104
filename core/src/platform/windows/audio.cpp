#include "platform/audio.h"

#include <windows.h>

#include <mmsystem.h>

namespace torvyn {

void play_sound_blocking(const std::string& wav) {
    PlaySoundW(reinterpret_cast<const wchar_t*>(wav.data()), nullptr, SND_MEMORY | SND_NODEFAULT);
}

} // namespace torvyn
