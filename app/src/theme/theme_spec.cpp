/*
 * Maps a theme's JSON keys to the members of ThemeSpec and its two colour groups. read_theme_spec
 * needs the three layouts declared ahead of it, since a specialisation must come before the use
 * that would instantiate it.
 */
#include "theme/theme_spec.h"

#include "base/json_record.h"

namespace torvyn {

// A member added to ShellRoles needs a line here and a row in the palette's SHELL_ROLES. As the
// key is required, custom themes written before it existed would then be refused whole.
template <>
inline constexpr auto json::layout<ShellHex> = json::Fields{
    json::required("ink_950", &ShellHex::ink_950),
    json::required("ink_900", &ShellHex::ink_900),
    json::required("ink_850", &ShellHex::ink_850),
    json::required("ink_800", &ShellHex::ink_800),
    json::required("ink_700", &ShellHex::ink_700),
    json::required("ink_600", &ShellHex::ink_600),
    json::required("border", &ShellHex::border),
    json::required("border_strong", &ShellHex::border_strong),
    json::required("text", &ShellHex::text),
    json::required("text_muted", &ShellHex::text_muted),
    json::required("text_dim", &ShellHex::text_dim),
    json::required("mark", &ShellHex::mark),
    json::required("ok", &ShellHex::ok),
    json::required("warn", &ShellHex::warn),
    json::required("danger", &ShellHex::danger),
};

template <>
inline constexpr auto json::layout<GameHex> = json::Fields{
    json::required("ground", &GameHex::ground),
    json::required("bone", &GameHex::bone),
    json::required("primary", &GameHex::primary),
    json::required("primary_hover", &GameHex::primary_hover),
    json::required("primary_press", &GameHex::primary_press),
    json::required("accent", &GameHex::accent),
    json::required("sand", &GameHex::sand),
    json::required("gold", &GameHex::gold),
};

// The description is required too, although load_theme passes on just the id and the name.
template <>
inline constexpr auto json::layout<ThemeSpec> = json::Fields{
    json::required("id", &ThemeSpec::id),
    json::required("name", &ThemeSpec::name),
    json::required("description", &ThemeSpec::description),
    json::required("shell", &ThemeSpec::shell),
    json::required("game", &ThemeSpec::game),
};

// Colour texts are not checked here: "blue" is accepted and meets its fallback later, in
// parse_hex_color.
std::optional<ThemeSpec> read_theme_spec(std::string_view text) {
    return json::from_text<ThemeSpec>(text);
}

} // namespace torvyn
