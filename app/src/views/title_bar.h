#pragma once

#include <cstdint>
#include <string_view>

#include "views/common.h"

namespace torvyn {

constexpr float TITLE_BAR_HEIGHT = 56;

/// The title bar of the screens that fill the window.
Element view_title_bar(const PaletteColors& colors, std::string_view title, bool closable);

/// The part of a title bar by which the window is dragged. It takes the width that is left.
Element view_drag_area(Element content = {});

enum class WindowButton : std::uint8_t { Minimize, Maximize, Close };

Element view_window_button(const PaletteColors& colors, WindowButton kind);

} // namespace torvyn
