#pragma once

#include <string_view>

#include "base/path.h"

namespace torvyn {

/// The registry value that starts the launcher when the user signs in to Windows.
constexpr std::string_view STARTUP_KEY = R"(Software\Microsoft\Windows\CurrentVersion\Run)";
constexpr std::string_view STARTUP_VALUE = "Torvyn Client";

/// Writes or removes that value. True on success, also when there was none to remove.
bool set_startup_entry(const Path& exe, bool enable, bool background);

/// `set_startup_entry` for the running executable.
bool apply_launch_at_startup(bool enable, bool background);

} // namespace torvyn
