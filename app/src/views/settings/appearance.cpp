/*
 * Builds the Appearance section from small tables of themes, accents and backdrops, plus the
 * shared list of interface sizes. Each row follows one pattern: walk the table, compare the entry
 * with the stored setting to find the selected one, and give its button a message that carries the
 * entry's value. The selection therefore moves when the changed settings come back in the state,
 * not at the press itself.
 */
#include <fmt/format.h>

#include "base/text.h"
#include "views/settings/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

// `label` is what the user reads, while `id` is what is sent and compared with the stored preset.
// They may differ, as "Empire" and "crimson" do, so a label can be reworded freely but a changed
// id would no longer match a stored setting.
struct ThemeCard {
    const char* label;
    const char* id;
    const char* chips[3];
};

constexpr ThemeCard THEME_CARDS[] = {
    {"Obsidian", "obsidian", {"#0B0B0E", "#26262A", "#FD822B"}},
    {"Vashel", "vashel", {"#16130F", "#3A3127", "#C9A877"}},
    {"Empire", "crimson", {"#0F1014", "#2A2D36", "#D02A42"}},
};

// The first stands for the theme's own accent.
constexpr std::string_view ACCENT_PRESETS[] = {"#FD822B", "#D02A42", "#C9A877", "#5B9BD5"};

constexpr std::pair<BackdropMood, const char*> BACKDROP_OPTIONS[] = {
    {BackdropMood::FactionA, "The Order"},
    {BackdropMood::MapScene, "Vashel"},
    {BackdropMood::FactionB, "The Empire"},
};

// Both outlines use a corner cut of 10, the same as the cards inside them, so that edge and
// content line up. A change to one needs the others.
Element view_choice_outline(const PaletteColors& colors, bool selected, Element content) {
    if (!selected) return view_card_outline(colors, 10, std::move(content));
    return view_bordered(corner_cut(10), colors.text, colors.text, std::move(content));
}

Element view_card_row(Elements cards) {
    return row({.spacing = 12, .padding = {.top = 12, .bottom = 20}}, std::move(cards));
}

Element view_chip(const PaletteColors& colors, std::string_view hex) {
    // The fill is the card's own colour, so a card previews its theme whichever one is in use.
    // Just the thin border comes from the current palette.
    const ContainerStyle style{colors.fixed(parse_hex_color(hex)), colors.text.faded(0.2F)};
    return container({.width = 20, .height = 20, .style = style});
}

Element view_theme_swatch(const PaletteColors& colors, const ThemeCard& card, bool selected) {
    Elements chips;
    for (const char* hex : card.chips) chips.push_back(view_chip(colors, hex));
    const Element content =
        column({.spacing = 10, .padding = Padding::symmetric(12, 8), .width = 84}, {
            row({.spacing = 4}, std::move(chips)),
            text(card.label, sans_medium(13, colors.text)),
        });

    return button({.on_press = Message::ThemeSelected{card.id}},
        view_choice_outline(colors, selected,
            view_cut_panel(corner_cut(10), {.fill = colors.ink_850}, content)));
}

Element view_themes(const Settings& settings, const PaletteColors& colors) {
    Elements cards;
    for (const ThemeCard& card : THEME_CARDS) {
        cards.push_back(view_theme_swatch(colors, card, settings.theme_preset == card.id));
    }
    return view_card_row(std::move(cards));
}

Element view_accent_swatch(const PaletteColors& colors, std::string_view preset, bool selected) {
    // The outer octagon is 30 in either case, so the row does not shift with the selection. When
    // selected it is filled and the inner one shrinks from 24 to 22, which widens the ring from 3
    // to 4. Otherwise the ring shows on hover.
    const CutPanelStyle ring = selected ? CutPanelStyle{.fill = colors.text}
                                        : CutPanelStyle{.hover_fill = colors.text.faded(0.32F)};
    Message::AccentChanged choose;
    // For the first preset the colour is left unset, which asks for the theme's own accent instead
    // of storing that preset as an override.
    if (preset != ACCENT_PRESETS[0]) choose.color = preset;

    return button({.on_press = choose},
        view_octagon_box(ring, 30,
            view_octagon_box({colors.fixed(parse_hex_color(preset))}, selected ? 22 : 24)));
}

Element view_accent_row(const Settings& settings, const PaletteColors& colors) {
    // Without an override the first swatch counts as selected. An override that is not among the
    // presets selects none of them.
    const std::string accent = settings.accent_override.value_or(std::string(ACCENT_PRESETS[0]));
    Elements swatches;
    for (const std::string_view preset : ACCENT_PRESETS) {
        // Hex digits may be stored in either case, so "#d02a42" still selects "#D02A42".
        const bool selected = equals_ignoring_ascii_case(preset, accent);
        swatches.push_back(view_accent_swatch(colors, preset, selected));
    }
    return view_settings_row(view_settings_label(colors, "Accent"), {
        row({.spacing = 8}, std::move(swatches)),
    });
}

Element view_backdrop_option(const PaletteColors& colors, BackdropMood mood, const char* label,
                             bool selected) {
    // The buttons fill the row and so share its width, unlike the theme cards with their fixed
    // width.
    return button({.width = FILL, .on_press = Message::BackdropSelected{mood}},
        view_choice_outline(colors, selected, view_labelled_art(
            view_art_banner(get_mood_art(mood), 96, 10, colors.opacity),
            view_gradient_cut(corner_cut(10), colors.ink_950, {{0, 0}, {0.55F, 0}, {1, 0.9F}}),
            Padding::symmetric(8, 10), text(label, sans_medium(13, colors.text)))));
}

Element view_backdrops(const Settings& settings, const PaletteColors& colors) {
    Elements cards;
    for (const auto& [mood, label] : BACKDROP_OPTIONS) {
        cards.push_back(view_backdrop_option(colors, mood, label, mood == settings.backdrop_mood));
    }
    return view_card_row(std::move(cards));
}

Element view_interface_size_row(const Settings& settings, const PaletteColors& colors) {
    std::vector<Choice> sizes;
    sizes.reserve(INTERFACE_SIZES.size());
    for (const std::uint16_t percent : INTERFACE_SIZES) {
        sizes.push_back({
            .label = fmt::format("{}%", percent),
            .selected = percent == settings.interface_size,
            .on_press = Message::InterfaceSizeSelected{percent},
        });
    }
    return view_settings_row(view_settings_label(colors, "Interface size"), {
        view_choice_row(colors, sizes),
    });
}

} // namespace

Elements view_appearance_settings(const AppState& state, const PaletteColors& colors) {
    return {
        view_settings_group(colors, "Theme", {
            view_themes(state.settings, colors),
            view_accent_row(state.settings, colors),
        }),
        view_settings_group(colors, "KESTRUNE backdrop", {
            view_backdrops(state.settings, colors),
        }),
        view_settings_group(colors, "Motion and size", {
            view_switch_row<Message::ReducedMotionToggled>(
                colors, "Reduced motion", is_motion_reduced(state)),
            view_interface_size_row(state.settings, colors),
        }),
    };
}

} // namespace torvyn
