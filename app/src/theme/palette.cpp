/*
 * Turns a theme id into the colours that views draw with. load_theme picks a JSON text,
 * read_theme_spec splits it into strings, and resolve_colors converts those through the two role
 * tables. fade_palette walks the same tables, so a colour member without a row would stay
 * transparent after loading and would be passed over when fading.
 */
#include "theme/palette.h"

#include <algorithm>
#include <charconv>

#include "base/result.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace torvyn {

extern const std::string_view OBSIDIAN_THEME;
extern const std::string_view CRIMSON_THEME;
extern const std::string_view VASHEL_THEME;

namespace {

using toolkit::Color;

// Ties a colour member to the theme text it is read from. Hex is ShellHex or GameHex, so one loop
// can serve both tables.
template <typename Hex>
struct Role {
    Color PaletteColors::*color;
    std::string Hex::*hex;
    /// For a theme whose text for this role is not a colour.
    std::uint32_t fallback;
};

constexpr Role<ShellHex> SHELL_ROLES[] = {
    {&PaletteColors::ink_950, &ShellHex::ink_950, 0x0B0B0E},
    {&PaletteColors::ink_900, &ShellHex::ink_900, 0x0B0B0E},
    {&PaletteColors::ink_850, &ShellHex::ink_850, 0x0B0B0E},
    {&PaletteColors::ink_800, &ShellHex::ink_800, 0x0B0B0E},
    {&PaletteColors::ink_700, &ShellHex::ink_700, 0x0B0B0E},
    {&PaletteColors::ink_600, &ShellHex::ink_600, 0x0B0B0E},
    {&PaletteColors::border, &ShellHex::border, 0x0B0B0E},
    {&PaletteColors::border_strong, &ShellHex::border_strong, 0x0B0B0E},
    {&PaletteColors::text, &ShellHex::text, 0xFFFFFF},
    {&PaletteColors::text_muted, &ShellHex::text_muted, 0xBEB9AF},
    {&PaletteColors::text_dim, &ShellHex::text_dim, 0x827E78},
    {&PaletteColors::mark, &ShellHex::mark, 0xFD822B},
    {&PaletteColors::ok, &ShellHex::ok, 0x72B080},
    {&PaletteColors::warn, &ShellHex::warn, 0xC9A877},
    {&PaletteColors::danger, &ShellHex::danger, 0xE04A5E},
};

constexpr Role<GameHex> GAME_ROLES[] = {
    {&PaletteColors::ground, &GameHex::ground, 0x0B0B0E},
    {&PaletteColors::bone, &GameHex::bone, 0xECE6DA},
    {&PaletteColors::primary, &GameHex::primary, 0xA8162B},
    {&PaletteColors::primary_hover, &GameHex::primary_hover, 0xC41D35},
    {&PaletteColors::primary_press, &GameHex::primary_press, 0x881122},
    {&PaletteColors::accent, &GameHex::accent, 0xD02A42},
    {&PaletteColors::sand, &GameHex::sand, 0xC9A877},
    {&PaletteColors::gold, &GameHex::gold, 0xA8843F},
};

std::optional<ThemeSpec> read_custom_theme() {
    const auto text = system_files().read(get_config_dir() / "themes" / "custom.json");
    return text ? read_theme_spec(*text) : std::nullopt;
}

// "obsidian" has no branch: like an unknown id it gives none, and load_theme then reads that theme
// as its fallback.
std::optional<ThemeSpec> find_theme(std::string_view id) {
    if (id == "crimson") return read_theme_spec(CRIMSON_THEME);
    if (id == "vashel") return read_theme_spec(VASHEL_THEME);
    if (id == "custom") return read_custom_theme();
    return std::nullopt;
}

PaletteColors resolve_colors(const ThemeSpec& theme) {
    PaletteColors colors;
    const auto resolve = [&](const auto& roles, const auto& texts) {
        for (const auto& role : roles) {
            // A bad text costs just its own role: "blue" for ink_900 gives 0x0B0B0E, and the rest
            // of the theme still applies.
            colors.*role.color = parse_hex_color(texts.*role.hex, Color::rgb(role.fallback));
        }
    };
    resolve(SHELL_ROLES, theme.shell);
    resolve(GAME_ROLES, theme.game);
    return colors;
}

} // namespace

Palette load_theme(std::string_view id, const std::optional<std::string>& accent) {
    auto theme = find_theme(id);
    if (!theme) theme = read_theme_spec(OBSIDIAN_THEME);
    // The theme is dereferenced below, and there is nothing further to fall back on.
    if (!theme) stop_program("built-in obsidian theme valid");

    PaletteColors colors = resolve_colors(*theme);
    // The current mark is the fallback, so an accent that cannot be parsed leaves the theme's own
    // colour in place.
    if (accent) colors.mark = parse_hex_color(*accent, colors.mark);
    return {.id = theme->id, .name = theme->name, .colors = colors};
}

// " ##FD822B " is trimmed and stripped to "FD822B", which gives red 253, green 130 and blue 43.
// "#FD8" has three digits, not six, and gives the fallback.
Color parse_hex_color(std::string_view text, Color fallback) {
    std::string_view digits = trim(text);
    while (digits.starts_with('#')) {
        digits.remove_prefix(1);
    }
    if (digits.size() != 6 || !std::ranges::all_of(digits, is_ascii_hex_digit)) return fallback;

    std::uint32_t hex = 0;
    // The result needs no check, because six hex digits have been made sure of and fit in 32 bits.
    std::from_chars(digits.data(), digits.data() + digits.size(), hex, 16);
    return Color::rgb(hex);
}

PaletteColors fade_palette(PaletteColors colors, float factor) {
    // This is also the upper bound: a factor of 1.5 changes nothing, just like 1.
    if (factor >= 0.999F) return colors;
    factor = std::max(factor, 0.0F);
    for (const auto& role : SHELL_ROLES) {
        (colors.*role.color).alpha *= factor;
    }
    for (const auto& role : GAME_ROLES) {
        (colors.*role.color).alpha *= factor;
    }
    // Colours from fixed() stand in no table and fade through this. At a factor of 0.5, an opacity
    // of 1 becomes 0.5, and fixed(BONE, 0.18F) gets an alpha of 0.09.
    colors.opacity *= factor;
    return colors;
}

toolkit::Theme build_toolkit_theme(const Palette& palette) {
    return {.background = palette.colors.ink_900, .text = palette.colors.text};
}

} // namespace torvyn
