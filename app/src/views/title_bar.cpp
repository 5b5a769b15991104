/*
 * Builds a window title bar and the parts it is made of. view_title_bar joins a drag area with the
 * window buttons, and the top bar reuses view_drag_area and view_window_button for a bar of its
 * own. Presses become messages; the window itself is not touched here.
 */
#include "views/title_bar.h"

namespace torvyn {
namespace {

constexpr Color CLOSE_RED = Color::rgb(0xC42B1C);

// Close gets a fixed red that does not follow the palette, while the other buttons get a faint
// tint of the text color.
ButtonStyle title_bar_button_style(const PaletteColors& colors, WindowButton kind) {
    return {.hover_background = kind == WindowButton::Close ? CLOSE_RED : colors.text.faded(0.07F)};
}

} // namespace

Element view_title_bar(const PaletteColors& colors, std::string_view title, bool closable) {
    return row({
        view_drag_area(row({.spacing = 12, .padding = {.left = 22}, .align = Align::Center}, {
            view_studio_mark(18),
            text(to_upper(title), mono(11, colors.text_dim).lines(1)),
        })),
        view_window_button(colors, WindowButton::Minimize),
        closable ? view_window_button(colors, WindowButton::Close) : Element{},
    });
}

Element view_drag_area(Element content) {
    return mouse_area({.on_press = Message::TitleBarDragged{}},
        container({.width = FILL, .height = TITLE_BAR_HEIGHT, .align_y = Align::Center},
            std::move(content)));
}

Element view_window_button(const PaletteColors& colors, WindowButton kind) {
    const ButtonStyle style = title_bar_button_style(colors, kind);
    const auto show = [&](std::string_view icon, Envelope on_press) {
        return button({.style = style, .on_press = std::move(on_press)},
            centered({46, TITLE_BAR_HEIGHT}, view_icon(icon, 16, colors.text_dim)));
    };
    switch (kind) {
        case WindowButton::Minimize: return show(ICON_MINUS, Message::MinimizePressed{});
        case WindowButton::Maximize: return show(ICON_SQUARE, Message::MaximizePressed{});
        case WindowButton::Close: return show(ICON_CLOSE, Message::ClosePressed{});
    }
    return {};
}

} // namespace torvyn
