#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvyn {

/// The colours of the launcher's frame.
template <typename Value>
struct ShellRoles {
    Value ink_950, ink_900, ink_850, ink_800, ink_700, ink_600;
    Value border, border_strong;
    Value text, text_muted, text_dim;
    Value mark, ok, warn, danger;
};

/// The colours of the game's art direction.
template <typename Value>
struct GameRoles {
    Value ground, bone;
    Value primary, primary_hover, primary_press;
    Value accent, sand, gold;
};

using ShellHex = ShellRoles<std::string>;
using GameHex = GameRoles<std::string>;

/// A theme as its JSON file holds it. Each colour is meant as "#RRGGBB" but may be any text.
struct ThemeSpec {
    std::string id;
    std::string name;
    std::string description;
    ShellHex shell;
    GameHex game;
};

/// None unless every key is there, once.
std::optional<ThemeSpec> read_theme_spec(std::string_view text);

} // namespace torvyn
