#include "views/common.h"

namespace torvyn {
namespace {

constexpr float SLIDE_DISTANCE = 8;

} // namespace

Element view_page_heading(const PaletteColors& colors, std::string title, std::string_view caption,
                          Element trailing) {
    return row({.spacing = 16, .padding = {.top = 88, .bottom = 32}, .align = Align::End}, {
        text(std::move(title), sans_medium(32, colors.text)),
        caption.empty() ? Element{} : padded({.bottom = 6}, view_caption(colors, caption)),
        filler(),
        std::move(trailing),
    });
}

Element view_icon_link(const PaletteColors& colors, std::string label, IconBuilder icon,
                       Envelope on_press) {
    return button({.style = link_text_style(colors), .on_press = std::move(on_press)},
        row({.spacing = 6, .align = Align::Center}, {
            text(std::move(label), sans_medium(13)),
            icon(16, colors.text_muted),
        }));
}

Element view_bullet_line(Element square, float drop, Element content) {
    return row({.spacing = 12}, {
        padded({.top = drop}, std::move(square)),
        std::move(content),
    });
}

Element view_studio_mark(float size, float opacity) {
    return svg(STUDIO_MARK_SVG, {.width = size, .height = size, .opacity = opacity});
}

ArtId get_mood_art(BackdropMood mood) {
    return static_cast<ArtId>(mood);
}

Element offset_element(float offset, Element content) {
    return offset < 0.05F ? content : padded({.top = offset}, std::move(content));
}

float measure_slide(const AppState& state, float visibility) {
    return is_motion_reduced(state) ? 0 : (1 - visibility) * SLIDE_DISTANCE;
}

} // namespace torvyn
