#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/path.h"
#include "toolkit/geometry.h"

namespace torvyn {

/// What the command line asks for.
struct LaunchOptions {
    /// The id of the game whose page opens.
    std::optional<std::string> play;
    std::optional<toolkit::Size> window_size;
    /// Start in the tray, without a window.
    bool background = false;
    /// Run as the launcher's own setup.
    bool install = false;
    bool uninstall_client = false;
    /// The setup has started this launcher.
    bool post_install = false;
    /// The launcher that this one replaces has started it, and is about to end.
    bool post_update = false;
};

/// Whatever is no option is ignored. An `exe` with an installer's name stands for "--install".
LaunchOptions parse_launch_options(std::span<const std::string> arguments, const Path& exe);

} // namespace torvyn
