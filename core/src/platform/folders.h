#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/path.h"
#include "platform/environment.h"

/// The launcher's well-known folders. Each call asks the system again.
namespace torvyn {

/// Where the settings and everything else of the launcher's own are kept. It may not exist yet.
Path get_config_dir();

Path get_local_app_data_subdir(std::string_view first, std::string_view second);

/// The games folder of a machine without a fixed drive, and of earlier launchers.
Path get_fallback_games_dir();

/// The root of the fixed drive that suits games best: one with plenty of room that is not the
/// system's (given as "C:"), or else the one with the most room.
std::optional<Path> choose_games_drive(std::span<const Drive> drives,
                                       std::string_view system_drive);

/// The games folder on the drive that suits games best. It may not exist yet.
Path choose_default_games_dir();

/// That subfolder of the user's Saved Games folder, which this creates.
std::optional<Path> get_saved_games_dir(std::string_view subfolder);

/// The path's text, with "~" in place of the user's profile folder.
std::string format_display_path(const Path& path);

} // namespace torvyn
