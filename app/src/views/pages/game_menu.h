#pragma once

#include "views/common.h"

namespace torvyn {

// From these widths of the Game page on, a side card takes the place of the menu's entry.
constexpr float PATCH_NOTES_CARD_FROM_WIDTH = 916;
constexpr float MEDIA_CARD_FROM_WIDTH = 1196;

/// A layer over the Game page with its actions menu, or nothing while that is closed.
Element view_game_menu(const AppState& state, const PaletteColors& colors, float page_width);

} // namespace torvyn
