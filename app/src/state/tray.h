#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "toolkit/services.h"

namespace torvyn {

enum class TrayAction : std::uint8_t { Open = 1, Play, Quit };

/// The icon with its menu. Null when it cannot be made, and the launcher runs without one.
std::shared_ptr<toolkit::Tray> make_launcher_tray();

/// Takes all waiting events and gives the first that means something, the menu's before the icon's.
std::optional<TrayAction> take_tray_action(toolkit::Tray& tray);

} // namespace torvyn
