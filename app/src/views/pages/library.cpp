/*
 * Builds the Library page: a heading with a refresh button above the covers of the current game
 * and the next one. The current game's cover selects it, and the primary action beside its name
 * works from the same state. The next game is a plain panel without a button.
 */
#include "views/pages/library.h"

#include "views/pages/parts.h"
#include "views/primary_action.h"

namespace torvyn {
namespace {

// Both covers and the columns under them take their size from here. The corner cut of 14 is
// repeated in the shades and outlines, so a change to it has to be made there too.
constexpr ArtCut COVER{.size = {248, 310}, .cut = 14};

// The message carries the game that is already selected in the state, so this card stands for that
// one game and not for a list.
Element view_game_card(const AppState& state, const PaletteColors& colors) {
    const Color shade = colors.fixed(DARK_PLATE);
    const Element cover = view_labelled_art(
        cut_image_element(ArtId::Cover, COVER, colors.opacity),
        view_gradient_cut(corner_cut(14), shade, {{0, 0}, {0.55F, 0}, {1, 0.9F}}),
        Padding::all(18), view_game_wordmark(colors, 180, 36));

    return column({.spacing = 14, .width = COVER.size.width}, {
        button({.on_press = Message::GameSelected{state.selected_game.game}},
            view_card_outline(colors, 14, cover)),
        row({.align = Align::Center}, {
            column({.spacing = 6, .width = FILL}, {
                text("KESTRUNE", sans_medium(15, colors.text)),
                view_caption(colors, game_status_label(state, colors).text, 2),
            }),
            view_primary_action(state, colors, {.width = SHRINK, .height = 36, .font_size = 15}),
        }),
    });
}

Element view_next_game_card(const AppState& state, const PaletteColors& colors) {
    const Color shade = colors.fixed(DARK_PLATE);
    return column({.spacing = 14, .width = COVER.size.width}, {
        view_cut_panel(corner_cut(14), {.border = colors.text.faded(0.1F)}, stack({
            cut_image_element(ArtId::NextCover, COVER, 0.85F * colors.opacity),
            view_gradient_cut(corner_cut(14), shade, {{0, 0}, {0.6F, 0.2F}, {1, 0.8F}}),
        })),
        column({.spacing = 6}, {
            view_next_game_title(state, colors.text_muted),
            view_caption(colors, "In development"),
        }),
    });
}

} // namespace

// The count in the heading is fixed text and leaves out the game in development. The refresh
// button asks for access to be checked again.
Element view_library_page(const AppState& state, const PaletteColors& colors) {
    return view_page_column(colors, {
        view_page_heading(colors, "Library", "1 game",
            view_icon_button(colors, ButtonKind::Secondary, icon_refresh, 36,
                             Message::RetryAccessPressed{})),
        row({.spacing = 24}, {
            view_game_card(state, colors),
            view_next_game_card(state, colors),
        }),
    });
}

} // namespace torvyn
