/*
 * Maps palette colours to the style values of the toolkit's plain widgets. Each function names
 * just the fields it sets, so the others keep the defaults of their style type.
 */
#include "widgets/styles.h"

namespace torvyn {

ButtonStyle text_button_style(Color text) {
    return {.text = text};
}

ButtonStyle link_text_style(const PaletteColors& colors) {
    return {.text = colors.text_muted, .hover_text = colors.text};
}

ButtonStyle settings_choice_style(const PaletteColors& colors, Color text, bool selected) {
    if (selected) return {.background = colors.ink_850, .text = text};
    // Only an unselected choice gets the faint hover tint. The selected one has returned above
    // with its solid background and no hover colour of its own.
    return {.hover_background = colors.text.faded(0.04F), .text = text};
}

ContainerStyle panel_container_style(Color fill, Color border) {
    return {.background = fill, .border = border};
}

ScrollableStyle scrollable_style(Color thumb) {
    return {.thumb = thumb.with_alpha(0.16F)};
}

TextInputStyle text_input_style(Color base, Color muted, Color highlight) {
    return {
        .text = base,
        .placeholder = muted,
        .selection = highlight.with_alpha(0.35F),
        .focused_background = base.with_alpha(0.06F),
    };
}

SliderStyle volume_slider_style(const PaletteColors& colors) {
    return {
        .rail_before = colors.text,
        .rail_after = colors.text.faded(0.18F),
        .handle = colors.text,
        .rail_thickness = 2,
        .handle_width = 10,
    };
}

} // namespace torvyn
