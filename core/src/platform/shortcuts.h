#pragma once

#include <optional>
#include <string_view>

#include "base/path.h"

namespace torvyn {

/// ".lnk" on Windows and ".desktop" on POSIX.
extern const std::string_view SHORTCUT_EXTENSION;

/// Either is absent when the system cannot tell its folder.
struct ShortcutPaths {
    std::optional<Path> desktop;
    std::optional<Path> start_menu;
};

ShortcutPaths get_shortcut_paths(std::string_view name);

/// Writes a shortcut that starts `target` in its own folder, with any missing folder above the
/// shortcut. False when the target does not exist or the file was not written.
bool create_shortcut(const Path& shortcut, std::string_view description, const Path& target);

} // namespace torvyn
