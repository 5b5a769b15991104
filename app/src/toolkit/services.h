#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "base/path.h"
#include "toolkit/image.h"

// What a program may ask of the desktop at once, on the main thread. Tests get stand-ins.
namespace torvyn::toolkit {

/// The clock of timers, frames and animations, which a test steps by hand.
Instant now();

/// Hands a URL to the default browser. False when that fails, or while no program runs.
bool open_url(std::string_view url);

/// Shows a folder in the file manager. False when that fails, or while no program runs.
bool open_folder(const Path& folder);

struct TrayItem {
    int id = 0;
    /// An item without a label is a separator.
    std::string label;
};

struct TrayOptions {
    Image icon;
    std::string tooltip;
    std::vector<TrayItem> menu;
};

enum class TrayIconEvent : std::uint8_t { LeftClick, LeftDoubleClick, Other };

/// An icon in the system tray, shown while this object lives. Its events wait to be taken.
class Tray {
public:
    virtual ~Tray() = default;

    /// The ids of the menu items that were chosen since the last call, oldest first.
    std::vector<int> take_menu_events() { return std::exchange(menu_events_, {}); }
    std::vector<TrayIconEvent> take_icon_events() { return std::exchange(icon_events_, {}); }

    void add_menu_event(int item) { menu_events_.push_back(item); }
    void add_icon_event(TrayIconEvent event) { icon_events_.push_back(event); }

private:
    std::vector<int> menu_events_;
    std::vector<TrayIconEvent> icon_events_;
};

/// Null when the desktop has no tray, or while no program runs.
std::shared_ptr<Tray> make_tray(const TrayOptions& options);

} // namespace torvyn::toolkit
