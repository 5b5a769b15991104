/*
 * Composes buttons, choices, input frames and small labels from the toolkit's elements, with
 * colours from the palette passed in. Nothing here keeps state: a control shows the values it is
 * given and hands its `on_press` message to the toolkit's button, so the caller has to build it
 * again with new values after a change. The style functions choose colours for a kind or a state,
 * and the view functions pass them to the cut panels or containers that draw them.
 */
#include "widgets/controls.h"

#include <algorithm>
#include <cmath>

#include "base/utf8.h"
#include "platform/folders.h"
#include "theme/typography.h"
#include "widgets/styles.h"

namespace torvyn {
namespace {

// Applied to the whole palette of a button without a message, so plate, label and icon fade
// together.
constexpr float DISABLED_OPACITY = 0.45F;
constexpr Color IVORY = Color::rgb(0xFFFDF6);

// The ink has to suit the fill from `button_panel_style`: a primary plate is filled with the text
// colour, so its label takes the dark `ink_950`.
Color button_label_color(const PaletteColors& colors, ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary: return colors.ink_950;
        case ButtonKind::Secondary: return colors.text;
        case ButtonKind::Ghost: return colors.text_muted;
        case ButtonKind::Danger: return colors.fixed(PALE_RED);
    }
    return {};
}

// The box of a check box and the track of a switch.
ContainerStyle switch_style(const PaletteColors& colors, bool on) {
    // When on, the box is filled with the text colour, so whatever lies on it needs a contrasting
    // colour. When off, it has only an outline.
    return on ? panel_container_style(colors.text, colors.text)
              : panel_container_style({}, colors.text.faded(0.32F));
}

ButtonStyle choice_pill_style(const PaletteColors& colors, bool selected) {
    // A selected pill gets no hover background, so only the others react to the pointer in that
    // way.
    if (selected) return {.background = colors.ink_700, .text = colors.text};
    return {.hover_background = colors.text.faded(0.05F), .text = colors.text_dim};
}

Element view_choice_pill(const PaletteColors& colors, const Choice& choice) {
    const ButtonOptions pill{
        .padding = Padding::symmetric(0, 12),
        .height = 30,
        .style = choice_pill_style(colors, choice.selected),
        .on_press = choice.on_press,
    };
    return button(pill, text(choice.label, sans_medium(13).lines(1)));
}

} // namespace

// Colours left out here have a meaning in `view_cut_panel`: a missing fill or border is not drawn,
// and a missing hover colour falls back to the one at rest. A ghost button therefore shows no
// plate until the pointer is over it.
CutPanelStyle button_panel_style(const PaletteColors& colors, ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return {.fill = colors.text, .hover_fill = colors.fixed(IVORY)};
        case ButtonKind::Secondary:
            return {
                .fill = colors.ink_850.faded(0.82F),
                .border = colors.text.faded(0.18F),
                .hover_fill = colors.ink_700.faded(0.92F),
                .hover_border = colors.text.faded(0.32F),
            };
        case ButtonKind::Ghost:
            return {.hover_fill = colors.text.faded(0.06F)};
        case ButtonKind::Danger:
            return {
                .border = colors.danger.faded(0.5F),
                .hover_fill = colors.danger.faded(0.12F),
                .hover_border = colors.danger.faded(0.8F),
            };
    }
    return {};
}

Element view_button(const PaletteColors& colors, ButtonKind kind, std::string label,
                    Envelope on_press, const ButtonLook& look) {
    // The message is tested here, before it is moved into the button below.
    const PaletteColors shown = fade_palette(colors, on_press ? 1 : DISABLED_OPACITY);
    const Color ink = button_label_color(shown, kind);
    // From a height of 44, the default, a button gets the larger text and padding. One of 36 has
    // text of 13 and a padding of 14.
    const bool large = look.height >= 44;
    const Padding padding = Padding::symmetric(0, large ? 20 : 14);

    return button({.on_press = std::move(on_press)},
        view_cut_box(corner_cut(8), button_panel_style(shown, kind), {look.width, look.height},
            row({.spacing = 10, .padding = padding, .align = Align::Center}, {
                look.icon ? look.icon(16, ink) : Element{},
                text(std::move(label), sans_medium(large ? 14 : 13, ink).lines(1)),
            })));
}

// Differs from `view_button` in three ways: the icon is called without a test, so it must not be
// null; a missing message does not fade the colours; and a danger icon takes the plain text
// colour.
Element view_icon_button(const PaletteColors& colors, ButtonKind kind, IconBuilder icon, float size,
                         Envelope on_press) {
    const Color ink = kind == ButtonKind::Danger ? colors.text : button_label_color(colors, kind);
    return button({.on_press = std::move(on_press)},
        view_cut_box(corner_cut(6), button_panel_style(colors, kind), {size, size}, icon(16, ink)));
}

// Uses `fixed` colours instead of the palette's themed ones; the second argument is the alpha.
CutPanelStyle game_plate_style(const PaletteColors& colors) {
    return {
        .fill = colors.fixed(DARK_PLATE, 0.55F),
        .border = colors.fixed(BONE, 0.18F),
        .hover_fill = colors.fixed(BONE, 0.12F),
        .hover_border = colors.fixed(BONE, 0.34F),
    };
}

Element view_square_icon_button(const PaletteColors& colors, Element icon, float size,
                                Envelope on_press, bool active) {
    CutPanelStyle style = game_plate_style(colors);
    // The same fill as under the pointer, so hovering over an active button changes only its
    // border. From size 56 the border is likewise the hover border already.
    if (active) style.fill = colors.fixed(BONE, 0.12F);
    if (size >= 56) style.border = colors.fixed(BONE, 0.34F);

    return button({.on_press = std::move(on_press)},
        view_cut_box(double_cut(std::round(0.18F * size)), style, {size, size}, std::move(icon)));
}

Element view_checkbox(const PaletteColors& colors, bool checked, std::string label,
                      Envelope on_press) {
    // The button wraps the whole row, so a press on the label counts as well. An unchecked box
    // centres an empty element and keeps its 18 by 18 size.
    return button({.on_press = std::move(on_press)},
        row({.spacing = 12, .height = 36, .align = Align::Center}, {
            container({.style = switch_style(colors, checked)},
                centered({18, 18}, checked ? icon_check(12, colors.ink_950) : Element{})),
            text(std::move(label), sans(14, colors.text_muted)),
        }));
}

Element view_toggle_switch(const PaletteColors& colors, bool on, Envelope on_press) {
    const ContainerOptions track{
        .padding = {.left = on ? 23.0F : 3.0F},
        .width = 40,
        .height = 22,
        .align_y = Align::Center,
        .style = switch_style(colors, on),
    };
    return button({.on_press = std::move(on_press)},
        container(track, view_color_square(on ? colors.ink_950 : colors.text_muted, 14)));
}

Element view_choice_row(const PaletteColors& colors, const std::vector<Choice>& choices) {
    const CutPanelStyle style{colors.ink_950.faded(0.6F), colors.text.faded(0.1F)};
    Elements pills;
    for (const Choice& choice : choices) pills.push_back(view_choice_pill(colors, choice));

    // Pills of 30 with a padding of 3 on both sides make the row 36 high.
    return view_cut_panel(corner_cut(8), style, Padding::all(3),
        row({.spacing = 2}, std::move(pills)));
}

// The width and height go to the inner container, because the cut panel takes its size from its
// content.
Element view_input_frame(const PaletteColors& colors, Length width, Element input) {
    const CutPanelStyle style{
        .fill = colors.ink_950.faded(0.72F),
        .border = colors.text.faded(0.18F),
        .hover_border = colors.text.faded(0.32F),
    };
    const Padding padding = Padding::symmetric(0, 6);
    return view_cut_panel(corner_cut(8), style,
        container({.padding = padding, .width = width, .height = 44, .align_y = Align::Center},
            std::move(input)));
}

Element view_control_frame(const PaletteColors& colors, Element content) {
    return view_input_frame(colors, FILL, std::move(content));
}

Element view_text_field(const PaletteColors& colors, TextInputOptions input) {
    // The requested width moves to the frame, and the input itself fills that frame. Any height or
    // style set by the caller is overwritten.
    const Length width = std::exchange(input.width, FILL);
    input.height = FILL;
    input.style = text_input_style(colors.text, colors.text_dim, colors.mark);
    return view_input_frame(colors, width, text_input(std::move(input)));
}

Element view_progress_bar(Color track, Color fill, float fraction, float height) {
    constexpr int whole = 10'000;
    // Turns the fraction into whole portions out of 10,000: 0.25 gives 2,500 filled and 7,500
    // empty. `fmax` and `fmin` keep it within 0 and 1, and a NaN counts as 0.
    const auto done = static_cast<int>(std::lround(std::fmin(std::fmax(fraction, 0), 1) * whole));

    return container({.width = FILL, .style = panel_container_style(track)},
        row({.height = height}, {
            done > 0 ? block({portion(done), FILL}, fill) : Element{},
            done < whole ? space({.width = portion(whole - done)}) : Element{},
        }));
}

Element view_divider(Color color) {
    return block({FILL, 1}, color);
}

Element view_color_square(Color color, float size) {
    return block({size, size}, color);
}

Element view_initial_avatar(const PaletteColors& colors, std::string_view name, float size) {
    // Takes the first character, which may be several bytes in UTF-8, and not the first byte. An
    // empty name shows a question mark.
    const std::string initial = name.empty() ? "?" : to_upper(read_first_character(name).bytes);
    return view_octagon_box({.fill = colors.ink_600}, size,
        text(initial, sans_semibold(0.42F * size, colors.text)));
}

// The text itself is turned into capitals, so callers can pass it in any case.
Element view_caption(const PaletteColors& colors, std::string_view caption, int lines) {
    return text(to_upper(caption), mono(11, colors.text_dim).lines(lines));
}

Element view_path_label(const PaletteColors& colors, const Path& path) {
    TextStyle style = mono(12, colors.text_muted).wide(FILL);
    style.overflow = Overflow::Clip;
    return text(format_display_path(path), style);
}

} // namespace torvyn
