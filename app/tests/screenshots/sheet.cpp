/*
 * Lays out samples of the widgets in three columns for a single picture. Each helper builds one
 * group from the palette it is given, and view_widget_sheet puts the groups side by side. Nothing
 * is kept between calls, so the same palette gives the same sheet. The samples lean towards
 * awkward input, such as empty, accented and overlong text.
 */
#include "sheet.h"

#include <array>
#include <span>

#include <fmt/format.h>

#include "assets/fonts.h"
#include "state/message.h"
#include "support/icon_set.h"
#include "widgets/mark_reveal.h"
#include "widgets/vocabulary.h"

// clang-format off
namespace torvyn::test {
namespace {

// Gives the sample controls a message to send, since a control without one is drawn as disabled.
// Which message it is does not matter here.
constexpr Message::Tick PRESS;

Element line(Elements children) {
    return row({.spacing = 12, .align = Align::Center}, std::move(children));
}

// Shows one kind of button at its default height, with an icon, disabled and as an icon alone. The
// third has {} where the others have PRESS, and that is what disables it.
Element view_buttons(const PaletteColors& colors, ButtonKind kind) {
    return line({
        view_button(colors, kind, "Install", PRESS),
        view_button(colors, kind, "Verify files", PRESS, {.icon = icon_shield_check, .height = 36}),
        view_button(colors, kind, "Disabled", {}, {.height = 36}),
        view_icon_button(colors, kind, icon_refresh, 36, PRESS),
    });
}

Element view_controls(const PaletteColors& colors) {
    const Element more = view_icon(ICON_MORE, 20, colors.fixed(BONE));
    // The avatars try a lower-case accented letter, a letter without a common capital and an empty
    // name. The path ends in 70 letters without a break, to show how the label copes with text
    // wider than its frame.
    return column({.spacing = 12, .width = 420}, {
        view_buttons(colors, ButtonKind::Primary),
        view_buttons(colors, ButtonKind::Secondary),
        view_buttons(colors, ButtonKind::Ghost),
        view_buttons(colors, ButtonKind::Danger),
        line({
            view_square_icon_button(colors, more, 60, PRESS),
            view_square_icon_button(colors, more, 44, PRESS, true),
            view_square_icon_button(colors, more, 44, PRESS),
            view_initial_avatar(colors, "élodie", 44),
            view_initial_avatar(colors, "ß", 36),
            view_initial_avatar(colors, "", 26),
        }),
        line({
            view_checkbox(colors, true, "Checked", PRESS),
            view_checkbox(colors, false, "Unchecked", PRESS),
            view_toggle_switch(colors, true, PRESS),
            view_toggle_switch(colors, false, PRESS),
        }),
        view_choice_row(colors, {{"Stay open", false, PRESS}, {"Hide to tray", true, PRESS}}),
        line({
            view_text_field(colors, {.placeholder = "Placeholder", .size = 14}),
            view_text_field(colors, {.value = "secret", .size = 14, .masked = true}),
        }),
        view_control_frame(colors, view_path_label(colors, Path("Games") / std::string(70, 'x'))),
        slider({.value = 40, .style = volume_slider_style(colors)}),
        view_progress_bar(colors.text.faded(0.1F), colors.mark, 0.62F, 4),
        view_divider(colors.text.faded(0.1F)),
        view_caption(colors, "Caption  /  größe"),
    });
}

Element view_icons(const PaletteColors& colors) {
    // Takes a span, so that slices of ICON_SET and the small array of logos below go through the
    // same code.
    const auto icons = [&](std::span<const std::string_view> documents) {
        Elements drawn;
        for (const auto document : documents) drawn.push_back(view_icon(document, 24, colors.text));
        return line(std::move(drawn));
    };
    const std::span set(ICON_SET);
    // Rows of ten, with the remainder in the third: 27 icons would give 10, 10 and 7. ICON_SET
    // must hold at least 20, as a span may not be cut beyond its end. New icons lengthen the third
    // row, which has room for ten.
    return column({.spacing = 12}, {
        icons(set.first(10)),
        icons(set.subspan(10, 10)),
        icons(set.subspan(20)),
        icons(std::array{DISCORD_LOGO_SVG, YOUTUBE_LOGO_SVG, GAME_SYMBOL_SVG}),
        line({
            svg(STUDIO_WORDMARK_SVG, {.width = 186, .height = 40}),
            svg(GAME_WORDMARK_SVG, {.width = 180, .height = 36, .tint = colors.fixed(BONE)}),
        }),
    });
}

Element view_fonts(const PaletteColors& colors) {
    Elements lines;
    // Each embedded file draws its own line in its own typeface, so a font added to the set
    // appears here by itself. The weight is cast so that it prints as a plain number.
    for (const FontFile& file : get_embedded_fonts().files) {
        const auto weight = static_cast<int>(file.font.weight);
        lines.push_back(text(fmt::format("{} {}: Siege of Vashel", file.font.family, weight),
                             Typeface{file.font}(16, colors.text)));
    }
    return column({.spacing = 8}, std::move(lines));
}

Element view_roles(const PaletteColors& colors) {
    Elements chips;
    // The roles are listed by hand, so a new palette colour shows up only once it is added here.
    // The 13 squares of 28 come to 364 across.
    for (const Color role : {colors.ink_950, colors.ink_850, colors.ink_800, colors.ink_700,
                             colors.ink_600, colors.text, colors.text_muted, colors.text_dim,
                             colors.mark, colors.ok, colors.warn, colors.danger, colors.primary}) {
        chips.push_back(view_color_square(role, 28));
    }
    return row(std::move(chips));
}

Element view_effects(const PaletteColors& colors) {
    const CutPanelStyle panel{colors.ink_800, colors.text.faded(0.32F)};
    const HoverSweep plate{12, colors.fixed(DEEP_RED), colors.fixed(CRIMSON),
                           std::chrono::milliseconds(520)};
    const EdgeShade shade{colors.ink_950, 0, 0.92F, 0.7F, 1, 0.5F, 0.55F};
    // Turns a moment in milliseconds into the share of SPLASH_REVEAL_MS that has passed, so the
    // five samples below show the reveal from its start towards its later stages.
    const auto reveal = [&](float milliseconds) {
        return view_mark_reveal({72, colors.text, colors.mark, milliseconds / SPLASH_REVEAL_MS});
    };
    // The gradient lies over the first image and has the same corner cut of 14, so it does not
    // spill past the image's cut corner.
    return column({.spacing = 16, .width = 400}, {
        line({
            view_cut_box(corner_cut(14), panel, {72, 60}),
            view_cut_box(double_cut(14), panel, {72, 60}),
            view_octagon_box(panel, 60),
            view_hover_sweep(plate, centered({FILL, 60}, text("PLAY", display(24, BONE)))),
        }),
        line({
            stack({
                cut_image_element(ArtId::March, {.size = {194, 112}, .cut = 14}, 1),
                view_gradient_cut(corner_cut(14), colors.ink_950, {{0, 0}, {0.5F, 0}, {1, 0.9F}}),
            }),
            cut_image_element(ArtId::Cover, {{194, 112}, CutCorners::TopLeftAndBottomRight, 14}, 1),
        }),
        stack({block({FILL, 220}, colors.sand), view_edge_shade(shade)}),
        view_speed_graph(colors, {{4, 51, 74, 71, 96, 62, 85, 140, 99, 83}, 150, FILL, 120}),
        line({reveal(40), reveal(150), reveal(620), reveal(870), reveal(1750)}),
    });
}

} // namespace

// The outer columns are 420 and 400 wide. With 64 of padding and 48 of gaps, a width of 1320
// leaves 388 for the middle one. Its widest fixed row, the two wordmarks, takes 186 + 12 + 180 =
// 378, so there is little room to widen anything there.
Element view_widget_sheet(const PaletteColors& colors) {
    return row({.spacing = 24, .padding = Padding::all(32)}, {
        view_controls(colors),
        column({.spacing = 24}, {view_icons(colors), view_fonts(colors), view_roles(colors)}),
        view_effects(colors),
    });
}

} // namespace torvyn::test
