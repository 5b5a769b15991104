/*
 * Builds the Home page as one scrolling column: the carousel, the row of games, then the news. The
 * cards are made from the state and the palette, and pressing one sends a message that opens a
 * page or an article. The card of the next game is the exception, as it has no action.
 */
#include "views/pages/home.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "views/pages/carousel.h"
#include "views/pages/parts.h"
#include "views/primary_action.h"

namespace torvyn {
namespace {

// Shared by both game cards, so their art has the same height in the row.
constexpr float GAME_CARD_HEIGHT = 220;
// Sets the pictures and also the largest number of news cards. A picture belongs to a place in the
// row, not to an article.
constexpr std::array NEWS_ART = {ArtId::SiegeLines, ArtId::Watchfires, ArtId::AshenCauseway};

Element view_section_header(const PaletteColors& colors, std::string title, Element trailing) {
    return row({.padding = {.bottom = 16}, .align = Align::Center}, {
        text(std::move(title), sans_medium(20, colors.text)),
        filler(),
        std::move(trailing),
    });
}

// The whole card is one button that opens the Game page. The play box has a hover color but no
// action of its own, so pressing it does not start the game.
Element view_game_card(const AppState& state, const PaletteColors& colors) {
    const Color shade = colors.fixed(DARK_PLATE);
    const std::string status = to_upper(game_status_label(state, colors).text);
    const CutPanelStyle play{.fill = colors.fixed(DEEP_RED), .hover_fill = colors.fixed(CRIMSON)};
    const Element label = row({.align = Align::End}, {
        column({.spacing = 10, .width = FILL}, {
            view_game_wordmark(colors, 220, 44),
            text(status, barlow(11, colors.text_muted).lines(1)),
        }),
        view_cut_box(corner_cut(8), play, {48, 48}, icon_play(18, colors.fixed(BONE))),
    });

    return button({.width = portion(2), .on_press = Message::PageSelected{Page::Game}},
        view_card_outline(colors, 14, view_labelled_art(
            view_art_banner(ArtId::March, GAME_CARD_HEIGHT, 14, colors.opacity),
            view_gradient_cut(corner_cut(14), shade, {{0, 0}, {0.4F, 0.15F}, {1, 0.92F}}),
            Padding::all(20), label)));
}

// Its art is drawn at 0.85 of the palette's opacity, so it stays fainter than the game beside it
// and still follows the palette when that fades.
Element view_next_game_card(const AppState& state, const PaletteColors& colors) {
    const Element label = column({.spacing = 8}, {
        view_caption(colors, "In development"),
        view_next_game_title(state, colors.text),
    });
    return view_cut_panel(corner_cut(14), {.border = colors.text.faded(0.1F)}, view_labelled_art(
        view_art_banner(ArtId::UnknownShore, GAME_CARD_HEIGHT, 14, 0.85F * colors.opacity),
        view_gradient_cut(corner_cut(14), colors.ink_950, {{0, 0}, {0.55F, 0.3F}, {1, 0.92F}}),
        Padding::all(20), label));
}

Element view_games(const AppState& state, const PaletteColors& colors) {
    return column({
        view_section_header(colors, "Your games",
            view_icon_link(colors, "Library", icon_chevron_right,
                           Message::PageSelected{Page::Library})),
        row({.spacing = 16}, {
            view_game_card(state, colors),
            view_next_game_card(state, colors),
        }),
    });
}

Element view_news_card(const PaletteColors& colors, const NewsItem& item, ArtId art) {
    // A time of 0 counts as no date, so the caption leaves out the age instead of measuring one
    // from zero.
    const std::string caption =
        item.at == 0 ? "Dispatch" : fmt::format("Dispatch  /  {}", format_age(item.at));

    return button({.width = FILL, .on_press = Message::ArticleOpened{item.link}},
        column({.spacing = 6}, {
            view_card_outline(colors, 12, view_art_banner(art, 180, 12, colors.opacity)),
            gap(4),
            view_caption(colors, caption),
            text(item.title, sans_medium(15, colors.text).leading(1.35F).lines(4)),
        }));
}

Element view_news(const AppState& state, const PaletteColors& colors) {
    Elements cards;
    // The smaller of the two sizes bounds both lookups: five items give three cards, two give two,
    // and none leaves the header over an empty row.
    for (std::size_t index = 0; index < std::min(state.news.size(), NEWS_ART.size()); ++index) {
        cards.push_back(view_news_card(colors, state.news[index], NEWS_ART[index]));
    }
    return column({
        view_section_header(colors, "News",
            view_icon_link(colors, "All dispatches", icon_external_link,
                           Message::LinkOpened{"dispatches"})),
        row({.spacing = 16}, std::move(cards)),
    });
}

} // namespace

Element view_home_page(const AppState& state, const PaletteColors& colors, float width) {
    return view_page_column(colors, {
        view_carousel(state, colors, width),
        gap(24),
        view_games(state, colors),
        gap(40),
        view_news(state, colors),
    });
}

} // namespace torvyn
