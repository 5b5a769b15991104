#include "platform/audio.h"

#include <fcntl.h>

#include <fmt/core.h>

#include "platform/posix/system.h"
#include "platform/process.h"

namespace torvyn {

void play_sound_blocking(const std::string& wav) {
    // A file without a name leaves nothing behind; the player reaches it through our descriptor.
    const auto file = Descriptor::open("/tmp", O_TMPFILE | O_RDWR, S_IRUSR | S_IWUSR);
    if (!file || !file->write(wav)) return;
    const auto path = fmt::format("/proc/{}/fd/{}", get_current_process_id(), file->get());
    const auto player = start_process({.program = "/usr/bin/aplay", .arguments = {"-q", path}});
    if (player) (*player)->wait().ignore();
}

} // namespace torvyn
