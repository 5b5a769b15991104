/*
 * Builds the About section as two groups: the client's version with its update check and legal
 * links, and the credits for the fonts. The rows are plain functions of the state and palette, and
 * presses leave as messages. Only the updates row depends on what the client is doing.
 */
#include <fmt/format.h>

#include "base/build_settings.h"
#include "views/settings/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

using enum ButtonKind;

// Every one of them comes under this licence.
constexpr std::string_view FONT_LICENCE = "SIL Open Font License 1.1";

// The families come from shared constants, so a credit follows a change of family name, but the
// makers beside it must then be changed by hand. A font under another licence does not fit this
// table, because the credit line adds the same licence to each entry.
constexpr std::pair<std::string_view, std::string_view> FONT_MAKERS[] = {
    {BODY_FAMILY, "The Instrument Sans Project Authors"},
    {MONO_FAMILY, "The Geist Project Authors"},
    {GAME_FAMILY, "The Barlow Project Authors"},
    {DISPLAY_FAMILY, "The Big Shoulders Project Authors"},
    {INSCRIPTION_FAMILY, "The Cinzel Project Authors"},
};

Element view_version(const PaletteColors& colors) {
    return column({.spacing = 12, .padding = {.top = 24, .bottom = 16}}, {
        svg(STUDIO_WORDMARK_SVG, {.width = 186, .height = 40, .opacity = colors.opacity}),
        view_caption(colors, fmt::format("Version {}  /  {}", CLIENT_VERSION, PLATFORM_ID)),
    });
}

Element view_updates_row(const AppState& state, const PaletteColors& colors) {
    // A running check and a running client update both count as busy. The label and the press
    // message hang on this one flag, so "Checking" never comes with a message that would start
    // another check.
    const bool busy = state.update_check_running || state.client_updating;
    return view_settings_row(view_settings_label(colors, "Client updates"), {
        view_settings_button(colors, Secondary, busy ? "Checking" : "Check for updates",
                             only_if(!busy, Message::CheckForUpdatesPressed{}), icon_refresh),
    });
}

Element view_legal_row(const PaletteColors& colors) {
    // The links are sent as short names, and whatever handles `LinkOpened` has to know each of
    // them.
    return view_settings_row(view_settings_label(colors, "Legal"), {
        view_settings_button(colors, Ghost, "Terms", Message::LinkOpened{"terms"}),
        view_settings_button(colors, Ghost, "Privacy", Message::LinkOpened{"privacy"}),
        view_settings_button(colors, Ghost, "EULA", Message::LinkOpened{"eula"}),
    });
}

Element view_font_credits(const PaletteColors& colors) {
    Elements lines;
    for (const auto& [family, makers] : FONT_MAKERS) {
        // A line reads as family, slash, makers, comma, licence, for example "/  The Geist Project
        // Authors, SIL Open Font License 1.1" after the family name.
        const std::string credit = fmt::format("{}  /  {}, {}", family, makers, FONT_LICENCE);
        lines.push_back(text(credit, sans(12, colors.text_dim)));
    }
    return column({.spacing = 3, .padding = Padding::symmetric(12, 0)}, std::move(lines));
}

} // namespace

Elements view_about_settings(const AppState& state, const PaletteColors& colors) {
    return {
        view_settings_group(colors, "", {
            view_version(colors),
            view_updates_row(state, colors),
            view_legal_row(colors),
        }),
        view_settings_group(colors, "Fonts", {
            view_font_credits(colors),
        }),
    };
}

} // namespace torvyn
