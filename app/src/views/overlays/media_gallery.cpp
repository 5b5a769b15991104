/*
 * Shows one large picture with arrows, a caption and a row of thumbnails, all sized to the window.
 * The state holds the current and previous index and the blend between them; arrows and thumbnails
 * only send messages that ask for another picture. view_media_gallery measures the picture once
 * and gives that width to the caption row too, so that both parts line up.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"

namespace torvyn {
namespace {

constexpr CutCorners CORNERS = CutCorners::TopLeftAndBottomRight;
constexpr Size FULL_PICTURE{852, 476};
// What the dialog and its margins take of the window, beside the picture.
constexpr Size AROUND_PICTURE{72, 148};

struct Painting {
    ArtId art;
    const char* caption;
};

// The order here is the order of the thumbnails and of the numbers in the caption row. The table
// has to hold GALLERY_IMAGES entries: an extra one fails to compile, but a missing one would be
// filled in with a null caption.
constexpr Painting GALLERY[GALLERY_IMAGES] = {
    {ArtId::HighVashel, "High Vashel"},
    {ArtId::SiegeLines, "Burning Keep"},
    {ArtId::DrownedChapel, "Chapel of the Tides"},
    {ArtId::CrimsonCitadel, "The Crimson Spires"},
    {ArtId::WinterPass, "Winter Pass"},
    {ArtId::AshenCauseway, "The Ashen March"},
};

// In a window that is too small for it, the picture gives way.
Size measure_picture(Size window) {
    // Width and height give way separately, so the proportions can change. A window of 1000 by 600
    // leaves 928 by 452, and the picture becomes 852 by 452.
    return {
        std::min(FULL_PICTURE.width, window.width - AROUND_PICTURE.width),
        std::min(FULL_PICTURE.height, window.height - AROUND_PICTURE.height),
    };
}

Element view_arrow(const PaletteColors& colors, std::string_view icon, int step) {
    return view_square_icon_button(colors, view_icon(icon, 18, colors.fixed(BONE)), 44,
                                   Message::GalleryStepped{step});
}

Element view_picture(const AppState& state, const PaletteColors& colors, Size size) {
    // The remainder keeps both indices inside GALLERY. The blend runs from the previous picture to
    // the current one, as far as the tween has come at anim_clock.
    const ArtBlend blend{
        .from = GALLERY[state.previous_gallery_index % GALLERY_IMAGES].art,
        .to = GALLERY[state.gallery_index % GALLERY_IMAGES].art,
        .progress = tween_value(state.gallery_blend, state.anim_clock),
    };
    return view_cut_panel(double_cut(12), {.border = colors.fixed(BONE, 0.13F)}, stack({
        view_blended_art(colors, blend, {size, CORNERS, 12}),
        row({.padding = Padding::symmetric(0, 16), .height = FILL, .align = Align::Center}, {
            view_arrow(colors, ICON_CHEVRON_LEFT, -1),
            filler(),
            view_arrow(colors, ICON_CHEVRON_RIGHT, 1),
        }),
    }));
}

Element view_thumbnail(const PaletteColors& colors, std::size_t index, float width, bool shown) {
    const Color border = shown ? colors.fixed(BONE) : Color{};
    // Multiplying by the palette's opacity lets the thumbnails fade together with the overlay: at
    // a palette opacity of 0.5, a picture that is not shown is drawn at 0.275.
    const float opacity = (shown ? 1 : 0.55F) * colors.opacity;
    return button({.on_press = Message::GallerySelected{index}},
        view_bordered(double_cut(6), border, colors.fixed(BONE, shown ? 1 : 0.34F),
            cut_image_element(GALLERY[index].art, {{width, 40}, CORNERS, 6}, opacity)));
}

Element view_caption_row(const AppState& state, const PaletteColors& colors, float width) {
    const std::size_t shown = state.gallery_index % GALLERY_IMAGES;
    // The thumbnails share out what the picture lost in width, rounded up so that together they
    // give back at least that much. With six pictures and a width of 802, 50 is missing, 50 / 6
    // rounds up to 9, and each thumbnail is 63 wide.
    const float thumbnail_width = 72 - std::ceil((FULL_PICTURE.width - width) / GALLERY_IMAGES);
    Elements thumbnails;
    for (std::size_t index = 0; index < GALLERY_IMAGES; ++index) {
        thumbnails.push_back(view_thumbnail(colors, index, thumbnail_width, index == shown));
    }
    // The counter starts from one, so index 0 reads as 1. Its text fills the free width and pushes
    // the thumbnails and the close button to the right.
    return row({.spacing = 16, .align = Align::Center}, {
        view_kicker(colors, "CONCEPT ART"),
        text(GALLERY[shown].caption, barlow(16, colors.fixed(BONE))),
        text(fmt::format("{} / {}", shown + 1, GALLERY_IMAGES),
            mono(12, colors.text_dim).lines(1).wide(FILL)),
        row({.spacing = 8}, std::move(thumbnails)),
        view_overlay_close_button(colors),
    });
}

} // namespace

Element view_media_gallery(const AppState& state, const PaletteColors& colors, float offset) {
    return responsive([&state, colors, offset](Size window) {
        const Size picture = measure_picture(window);
        return center_dialog(offset, view_game_dialog(colors, 24,
            column({.spacing = 16, .width = picture.width}, {
                view_picture(state, colors, picture),
                view_caption_row(state, colors, picture.width),
            })));
    });
}

} // namespace torvyn
