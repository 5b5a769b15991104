#include "platform/startup.h"

#include <fmt/core.h>

#include "platform/executable.h"
#include "platform/registry.h"

namespace torvyn {

bool set_startup_entry(const Path& exe, bool enable, bool background) {
    if (!enable) return delete_registry_value(STARTUP_KEY, STARTUP_VALUE);
    const auto command = fmt::format("\"{}\"{}", to_text(exe), background ? " --background" : "");
    return set_registry_text(STARTUP_KEY, STARTUP_VALUE, command);
}

bool apply_launch_at_startup(bool enable, bool background) {
    return set_startup_entry(get_current_exe_or_empty(), enable, background);
}

} // namespace torvyn
