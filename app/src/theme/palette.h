#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "theme/theme_spec.h"
#include "toolkit/color.h"
#include "toolkit/program.h"

namespace torvyn {

// The game's own colours, the same in every theme. Draw them through `PaletteColors::fixed`.
constexpr toolkit::Color BONE = toolkit::Color::rgb(0xECE6DA);
constexpr toolkit::Color SAND = toolkit::Color::rgb(0xC9A877);
constexpr toolkit::Color CRIMSON = toolkit::Color::rgb(0xD02A42);
constexpr toolkit::Color DEEP_RED = toolkit::Color::rgb(0xA8162B);
constexpr toolkit::Color DARK_PLATE = toolkit::Color::rgb(0x0E0D0C);
/// The label of an action that destroys something.
constexpr toolkit::Color PALE_RED = toolkit::Color::rgb(0xF08A8D);

/// What views draw with. The alpha of every role is `opacity`, so `colors.text.faded(0.18F)` and
/// `colors.fixed(BONE, 0.18F)` both fade along with the rest.
struct PaletteColors : ShellRoles<toolkit::Color>, GameRoles<toolkit::Color> {
    float opacity = 1;

    /// A colour that is no role of the theme.
    constexpr toolkit::Color fixed(toolkit::Color color, float alpha = 1) const {
        return color.with_alpha(alpha * opacity);
    }
};

struct Palette {
    /// As in the theme that was read, which need not be the one that was asked for.
    std::string id;
    std::string name;
    PaletteColors colors;
};

/// A built-in theme, or themes/custom.json for "custom". Whatever cannot be read gives obsidian.
/// A valid accent takes the place of `mark`.
Palette load_theme(std::string_view id, const std::optional<std::string>& accent = std::nullopt);

/// Reads "#RRGGBB", with any number of '#' and with white space around it.
toolkit::Color parse_hex_color(std::string_view text, toolkit::Color fallback = {});

/// A copy with every alpha multiplied by the factor, which is kept within 0 and 1.
PaletteColors fade_palette(PaletteColors colors, float factor);

toolkit::Theme build_toolkit_theme(const Palette& palette);

} // namespace torvyn
