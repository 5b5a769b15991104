#pragma once

#include <string>
#include <string_view>

#include "views/common.h"

/// What the sections of the Settings page are made of.
namespace torvyn {

/// A card of rows with a line between each two. The caption may be empty.
Element view_settings_group(const PaletteColors& colors, std::string_view caption, Elements rows);

/// The name of a setting, with the detail under it if there is one.
Element view_settings_label(const PaletteColors& colors, std::string label, Element detail = {});
Element view_settings_label(const PaletteColors& colors, std::string label, std::string caption);

/// The label at the left and the controls at the right.
Element view_settings_row(Element label, Elements controls);

/// A switch that sends the `Toggled` message with the opposite value.
template <typename Toggled>
Element view_switch_row(const PaletteColors& colors, std::string label, bool on) {
    return view_settings_row(view_settings_label(colors, std::move(label)), {
        view_toggle_switch(colors, on, Toggled{!on}),
    });
}

/// A button of the height that the rows use.
Element view_settings_button(const PaletteColors& colors, ButtonKind kind, std::string label,
                             Envelope on_press, IconBuilder icon = nullptr);

} // namespace torvyn
