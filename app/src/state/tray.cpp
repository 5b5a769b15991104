#include "state/tray.h"

#include "assets/marks.h"

namespace torvyn {
namespace {

constexpr int to_id(TrayAction action) {
    return static_cast<int>(action);
}

} // namespace

std::shared_ptr<toolkit::Tray> make_launcher_tray() {
    const auto icon = toolkit::Image::decode(TRAY_ICON_PNG);
    if (!icon) return nullptr;
    const std::vector<toolkit::TrayItem> menu = {
        {to_id(TrayAction::Open), "Open Torvyn Client"},
        {to_id(TrayAction::Play), "Play KESTRUNE"},
        {},
        {to_id(TrayAction::Quit), "Quit Torvyn Client"},
    };
    return toolkit::make_tray({.icon = *icon, .tooltip = "Torvyn Client", .menu = menu});
}

std::optional<TrayAction> take_tray_action(toolkit::Tray& tray) {
    const auto chosen_items = tray.take_menu_events();
    const auto icon_events = tray.take_icon_events();
    for (const int id : chosen_items) {
        for (const TrayAction action : {TrayAction::Open, TrayAction::Play, TrayAction::Quit}) {
            if (id == to_id(action)) return action;
        }
    }
    for (const toolkit::TrayIconEvent event : icon_events) {
        if (event != toolkit::TrayIconEvent::Other) return TrayAction::Open;
    }
    return std::nullopt;
}

} // namespace torvyn
