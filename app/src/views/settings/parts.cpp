/*
 * Builds the pieces that a settings page is put together from. Labels go into rows, rows go into a
 * group, and the group draws them as one cut-corner panel with an optional caption. Nothing here
 * keeps state; the colors come in with each call.
 */
#include "views/settings/parts.h"

namespace torvyn {

Element view_settings_group(const PaletteColors& colors, std::string_view caption, Elements rows) {
    const Color line = colors.text.faded(0.1F);
    Elements divided;
    for (Element& content : rows) {
        // The check on divided leaves out a line before the first row, so three rows give five
        // children and an empty list gives none.
        if (!divided.empty()) divided.push_back(view_divider(line));
        divided.push_back(std::move(content));
    }
    const Element heading = padded({.top = 20, .bottom = 4}, view_caption(colors, caption));

    return container({.max_width = 760},
        view_cut_panel(corner_cut(14), {colors.ink_900.faded(0.82F), line},
            column({.padding = Padding::symmetric(4, 24), .width = FILL}, {
                caption.empty() ? Element{} : heading,
                column(std::move(divided)),
            })));
}

// The column fills the width that is left, which pushes the controls of view_settings_row to the
// right edge.
Element view_settings_label(const PaletteColors& colors, std::string label, Element detail) {
    return column({.spacing = 4, .width = FILL}, {
        text(std::move(label), sans_medium(14, colors.text)),
        std::move(detail),
    });
}

Element view_settings_label(const PaletteColors& colors, std::string label, std::string caption) {
    return view_settings_label(colors, std::move(label),
        text(std::move(caption), sans(13, colors.text_dim).leading(1.45F)));
}

Element view_settings_row(Element label, Elements controls) {
    controls.insert(controls.begin(), std::move(label));
    return row({.spacing = 24, .padding = Padding::symmetric(12, 0), .align = Align::Center},
        std::move(controls));
}

Element view_settings_button(const PaletteColors& colors, ButtonKind kind, std::string label,
                             Envelope on_press, IconBuilder icon) {
    return view_button(colors, kind, std::move(label), std::move(on_press),
                       {.icon = icon, .height = 36});
}

} // namespace torvyn
