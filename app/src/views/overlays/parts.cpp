/*
 * Frames and places the overlays: a side panel at the right edge, a centred dialog, and the cards
 * that go into them. The place functions apply the slide offset and make the content opaque to
 * presses, while the card functions draw the plate, header and scrolling body. Close and "Cancel"
 * buttons send the same OverlayClosed message, so an overlay needs no closing logic of its own.
 */
#include "views/overlays/parts.h"

namespace torvyn {
namespace {

constexpr float BANNER_WIDTH = 560;

// The caption's container fills the free width even when the caption is empty, which keeps the
// action and the close button at the right.
Element view_panel_header(const PaletteColors& colors, PanelHeader header) {
    return row({.spacing = 12, .padding = {20, 20, 16, 20}, .align = Align::Center}, {
        text(std::move(header.title), sans_medium(20, colors.text)),
        container({.width = FILL}, view_caption(colors, header.caption)),
        std::move(header.action),
        view_icon_button(colors, ButtonKind::Ghost, icon_close, 36, Message::OverlayClosed{}),
    });
}

// The dialog's outline and the gradient over its art both take their cut from here, so they follow
// the corners chosen for the banner. Values other than BottomRight get the double cut.
Cut choose_cut(const GameBanner& banner) {
    return banner.corners == CutCorners::BottomRight ? corner_cut(14) : double_cut(14);
}

Element view_game_banner(const PaletteColors& colors, const GameBanner& banner) {
    const ArtCut art{{BANNER_WIDTH, banner.height}, banner.corners, 14};
    const TextStyle subtitle = barlow_semibold(12, colors.text_muted).lines(1);
    // The wordmark follows the banner's height: a banner of 184 gets the large one, banners of 120
    // or 104 the small one.
    const Element label = row({.align = Align::End}, {
        banner.height > 150 ? view_game_wordmark(colors, 260, 52)
                            : view_game_wordmark(colors, 180, 36),
        filler(),
        padded({.left = 16}, text(banner.subtitle, subtitle)),
    });
    return view_labelled_art(
        cut_image_element(ArtId::Order, art, banner.art_opacity * colors.opacity),
        view_gradient_cut(choose_cut(banner), colors.ink_900, {{0, 0.2F}, {0.3F, 0.2F}, {1, 1}}),
        {0, 28, 22, 28}, label);
}

} // namespace

Element place_side_panel(Padding margin, float offset, Element panel) {
    const Element layer = placed(Align::End, Align::Start, margin, opaque(std::move(panel)));
    // An offset of 0.05 or less counts as settled, and the layer is returned without a translation
    // around it.
    return offset > 0.05F ? translate({.x = offset}, layer) : layer;
}

Element center_dialog(float offset, Element dialog) {
    return translate({.y = offset},
        placed(Align::Center, Align::Center, {.top = 28}, opaque(std::move(dialog))));
}

Element view_overlay_panel(const PaletteColors& colors, PanelHeader header, Elements body,
                           float offset) {
    const CutPanelStyle style{colors.ink_900.faded(0.97F), colors.text.faded(0.18F)};
    // The header stands outside the scrolling part, so the close button stays in reach however
    // long the body is.
    return place_side_panel({.top = 64, .right = 12, .bottom = 12}, offset,
        view_cut_panel(corner_cut(14), style, column({.width = 360, .height = FILL}, {
            view_panel_header(colors, std::move(header)),
            view_scrolling(colors, {FILL, FILL},
                column({.padding = {0, 20, 20, 20}, .width = FILL}, std::move(body))),
        })));
}

Element view_game_dialog(const PaletteColors& colors, float padding, Element content) {
    const CutPanelStyle style{colors.fixed(DARK_PLATE, 0.98F), colors.fixed(BONE, 0.34F)};
    return view_cut_panel(double_cut(14), style,
        view_scrolling(colors, {}, padded(Padding::all(padding), std::move(content))));
}

Element view_banner_dialog(const PaletteColors& colors, BannerDialog dialog) {
    const CutPanelStyle style{colors.ink_900.faded(0.98F), colors.text.faded(0.18F)};
    // The moves empty the title, body and details, but dialog.banner must stay whole, because it
    // is read again further down.
    const Element question = column({.spacing = 8, .padding = {24, 28, 20, 28}}, {
        text(std::move(dialog.title), sans_medium(20, colors.text).lines(2)),
        text(std::move(dialog.body), sans(14, colors.text_muted).leading(1.5F)),
        std::move(dialog.details),
    });
    // The padding takes 16 above and 28 below, so the height of 88 leaves 44 for the buttons. A
    // taller confirm button needs a taller row.
    const Element answers = row({.spacing = 12, .padding = {16, 28, 28, 28}, .height = 88}, {
        filler(),
        view_button(colors, ButtonKind::Secondary, "Cancel", Message::OverlayClosed{}),
        std::move(dialog.confirm),
    });

    // In a low window the question scrolls, and the answers stay in sight.
    return view_cut_panel(choose_cut(dialog.banner), style, column({.width = BANNER_WIDTH}, {
        view_scrolling(colors, {}, column({view_game_banner(colors, dialog.banner), question})),
        answers,
    }));
}

Element view_overlay_close_button(const PaletteColors& colors) {
    return view_square_icon_button(colors, icon_close(16, colors.fixed(BONE)), 44,
                                   Message::OverlayClosed{});
}

Element view_kicker(const PaletteColors& colors, std::string kicker) {
    return text(std::move(kicker), inscription(12, colors.fixed(SAND)));
}

Element view_sheet_header(const PaletteColors& colors, std::string kicker, std::string title,
                          float title_size) {
    // The left column fills the width and its title is held to one line, so a long title can't
    // push the close button out of place.
    return row({.spacing = 16}, {
        column({.spacing = 10, .width = FILL}, {
            view_kicker(colors, std::move(kicker)),
            text(std::move(title), display(title_size, colors.fixed(BONE)).lines(1)),
        }),
        view_overlay_close_button(colors),
    });
}

} // namespace torvyn
