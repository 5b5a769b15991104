/*
 * Small pieces shared by the views. Each builds its elements anew from its arguments and keeps
 * nothing between calls. Colours come in as a palette, so a caller can pass a faded one and have
 * the whole piece fade. Pictures do not take a text colour, so the mark and the paintings get the
 * palette's opacity as a number instead.
 */
#include "views/common.h"

namespace torvyn {
namespace {

constexpr float SLIDE_DISTANCE = 8;

} // namespace

Element view_page_heading(const PaletteColors& colors, std::string title, std::string_view caption,
                          Element trailing) {
    // The line is aligned at its bottom, and the 6 below the caption lifts the smaller text
    // towards the baseline of the title. The filler takes the spare width and so pushes `trailing`
    // to the right end.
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
    // The drop is padding above the square alone, so the content stays at the top of the line.
    return row({.spacing = 12}, {
        padded({.top = drop}, std::move(square)),
        std::move(content),
    });
}

Element view_studio_mark(float size, float opacity) {
    return svg(STUDIO_MARK_SVG, {.width = size, .height = size, .opacity = opacity});
}

Element view_game_wordmark(const PaletteColors& colors, float width, float height) {
    return svg(GAME_WORDMARK_SVG, {.width = width, .height = height, .tint = colors.fixed(BONE)});
}

Element view_labelled_art(Element art, Element shade, Padding margin, Element label) {
    return stack({
        std::move(art),
        std::move(shade),
        placed(Align::Start, Align::End, margin, std::move(label)),
    });
}

Element view_blended_art(const PaletteColors& colors, const ArtBlend& blend, const ArtCut& cut) {
    // One picture is enough once the fade is over or when both ends are the same painting.
    if (blend.from == blend.to || blend.progress >= 1) {
        return cut_image_element(blend.to, cut, colors.opacity);
    }
    // The old painting stays at full strength below while the new one fades in over it, so the
    // background does not show through halfway. With a progress of 0.25 and a palette opacity of
    // 0.8, the new one is drawn at 0.2.
    return stack({
        cut_image_element(blend.from, cut, colors.opacity),
        cut_image_element(blend.to, cut, blend.progress * colors.opacity),
    });
}

Element view_empty_list(const PaletteColors& colors, std::string notice, float height) {
    return container({.height = height, .align_y = Align::Center},
        text(std::move(notice), sans(14, colors.text_dim)));
}

Element view_card_outline(const PaletteColors& colors, float cut, Element content) {
    return view_bordered(corner_cut(cut), colors.text.faded(0.1F), colors.text.faded(0.32F),
        std::move(content));
}

Element view_scrolling(const PaletteColors& colors, Extent extent, Element content) {
    return scrollable({extent.width, extent.height, scrollable_style(colors.text)},
        std::move(content));
}

ArtId get_mood_art(BackdropMood mood) {
    // Relies on each mood having the same number as its painting in `ArtId`. Reordering either
    // enum changes the paintings without a compile error.
    return static_cast<ArtId>(mood);
}

Element offset_element(float offset, Element content) {
    // Offsets under 0.05, negative ones included, return the content itself, so a slide that has
    // ended leaves no wrapper behind.
    return offset < 0.05F ? content : padded({.top = offset}, std::move(content));
}

float measure_slide(const AppState& state, float visibility) {
    // At a visibility of 0.25 this gives 6, and at 1 it gives 0. With reduced motion things fade
    // in place.
    return is_motion_reduced(state) ? 0 : (1 - visibility) * SLIDE_DISTANCE;
}

} // namespace torvyn
