#pragma once

#include <string>

#include "views/common.h"

/// What several overlays share. Whatever is placed here keeps the presses on its body to itself.
namespace torvyn {

/// At the right edge, between the margins, and shifted right by `offset`.
Element place_side_panel(Padding margin, float offset, Element panel);

/// A little below the middle of the window, and further down by `offset`.
Element center_dialog(float offset, Element dialog);

struct PanelHeader {
    std::string title;
    /// It may be empty.
    std::string caption;
    /// Beside the close button.
    Element action;
};

/// The card of a panel that opens from the top bar. Its body scrolls under its header.
Element view_overlay_panel(const PaletteColors& colors, PanelHeader header, Elements body,
                           float offset);

/// A dialog on the game's dark plate. In a low window it scrolls, as does the next.
Element view_game_dialog(const PaletteColors& colors, float padding, Element content);

struct GameBanner {
    float height = 0;
    CutCorners corners = CutCorners::BottomRight;
    /// It may be empty.
    std::string subtitle;
    float art_opacity = 1;
};

struct BannerDialog {
    GameBanner banner;
    std::string title;
    std::string body;
    Element details;
    /// The button beside "Cancel".
    Element confirm;
};

/// A question about the game, under its banner.
Element view_banner_dialog(const PaletteColors& colors, BannerDialog dialog);

Element view_overlay_close_button(const PaletteColors& colors);
Element view_kicker(const PaletteColors& colors, std::string kicker);

/// A kicker over a title in the game's capitals, with the close button at the right.
Element view_sheet_header(const PaletteColors& colors, std::string kicker, std::string title,
                          float title_size);

} // namespace torvyn
