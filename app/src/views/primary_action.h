#pragma once

#include <string>

#include "views/common.h"

/// What every place that shows the selected game says of it, and offers to do with it.
namespace torvyn {

struct StatusLabel {
    std::string text;
    Color color;
};

StatusLabel game_status_label(const AppState& state, const PaletteColors& colors);

struct ActionSize {
    Length width;
    float height = 0;
    float font_size = 0;
};

struct GameAction {
    std::string label;
    IconBuilder icon = nullptr;
    Envelope on_press;
};

/// The game's red button.
Element view_action_button(const AppState& state, const PaletteColors& colors, GameAction action,
                           const ActionSize& size);

/// The button for what the game's status calls for, or a plate of its size while that is nothing.
Element view_primary_action(const AppState& state, const PaletteColors& colors,
                            const ActionSize& size);

} // namespace torvyn
