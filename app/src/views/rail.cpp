/*
 * Draws the navigation strip: a column of page buttons with a marker laid over it that glides to
 * the current page. The buttons take their look from `state.page`, while the marker takes its
 * place from the `page_slide` tween, so the highlight changes at once and the marker follows. The
 * marker does not measure the buttons. Its positions are worked out from the same heights that the
 * column uses, so the two must be changed together.
 */
#include "views/rail.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace torvyn {
namespace {

Color state_color_style(const PaletteColors& colors, bool active) {
    return active ? colors.text : colors.text_dim;
}

// The active page's button gets the default colour on hover, so it does not answer the pointer as
// the others do.
ButtonStyle nav_button_style(const PaletteColors& colors, bool active) {
    return {.hover_background = active ? Color{} : colors.text.faded(0.04F)};
}

Element view_nav_label(const PaletteColors& colors, std::string label) {
    const ContainerStyle style = panel_container_style(colors.ink_800, colors.text.faded(0.18F));
    return container({.padding = Padding::symmetric(7, 10), .style = style},
        text(std::move(label), sans_medium(13, colors.text)));
}

Element view_nav_button(const AppState& state, Page page, Element icon, std::string label,
                        bool badge = false) {
    const PaletteColors& colors = state.palette.colors;
    const ButtonStyle style = nav_button_style(colors, state.page == page);
    const Element cell = stack({
        centered({RAIL_WIDTH, 48}, std::move(icon)),
        badge ? padded({.top = 12, .left = 46}, view_color_square(colors.mark, 6)) : Element{},
    });
    return tooltip({.side = Side::Right, .gap = 2},
        button({.style = style, .on_press = Message::PageSelected{page}}, cell),
        view_nav_label(colors, std::move(label)));
}

Element view_game_symbol(const PaletteColors& colors, bool active) {
    const CutPanelStyle style{
        .fill = active ? colors.ink_800 : Color{},
        .border = colors.text.faded(active ? 0.32F : 0.1F),
    };
    const Color tint = state_color_style(colors, active);
    return view_cut_box(corner_cut(6), style, {36, 36},
        svg(GAME_SYMBOL_SVG, {.width = 15, .height = 21, .tint = tint}));
}

Element view_entries(const AppState& state) {
    const PaletteColors& colors = state.palette.colors;
    const auto entry = [&](Page page, std::string_view icon, std::string label, bool badge) {
        const Color tint = state_color_style(colors, state.page == page);
        return view_nav_button(state, page, view_icon(icon, 20, tint), std::move(label), badge);
    };
    // The game's entry has a framed symbol in place of a plain icon, so it skips the `entry`
    // helper and calls `view_nav_button` directly.
    const Element game_symbol = view_game_symbol(colors, state.page == Page::Game);

    // The marker relies on these heights. The studio mark takes 64, then Home and Library 48 each,
    // then the divider 17, which puts the game at 177. The filling space pushes the last two
    // entries down to the bottom padding of 12.
    return column({.padding = {.bottom = 12}, .width = FILL}, {
        centered({RAIL_WIDTH, 64}, view_studio_mark(24)),
        entry(Page::Home, ICON_HOME, "Home", false),
        entry(Page::Library, ICON_GRID, "Library", false),
        centered({RAIL_WIDTH, 17}, block({24, 1}, colors.text.faded(0.18F))),
        view_nav_button(state, Page::Game, game_symbol, "KESTRUNE"),
        space({.height = FILL}),
        entry(Page::Downloads, ICON_DOWNLOAD, "Downloads", state.transfer.has_value()),
        entry(Page::Settings, ICON_SLIDERS, "Settings", false),
    });
}

// `position` counts in pages, and lies between two of them while the marker glides.
Element view_nav_indicator(Color color, float position, Size rail) {
    // Tops of the five buttons in page order, so the `Page` values must count in the order of the
    // entries. The last two are measured from the bottom: 12 of padding and 48 of button make 60,
    // and another 48 makes 108.
    const std::array<float, 5> entry_tops = {64, 112, 177, rail.height - 108, rail.height - 60};
    const auto top_of = [&](float page) {
        // The clamp keeps the index in range, since at position 4 the caller also asks for page 5.
        // Without it `at` would throw.
        return entry_tops.at(static_cast<std::size_t>(std::clamp(page, 0.0F, 4.0F)));
    };
    const float before = std::floor(position);
    // At position 1.5 this lies halfway between 112 and 177, at 144.5. The 14 added below centres
    // the 20 high marker in its 48 high button.
    const float top = std::lerp(top_of(before), top_of(before + 1), position - before);
    return offset_element(top + 14, block({2, 20}, color));
}

} // namespace

Element view_rail(const AppState& state) {
    const PaletteColors& colors = state.palette.colors;
    const float position = tween_value(state.page_slide, state.anim_clock);
    // The builder runs during layout, when the rail's height is known, so it keeps its own copies
    // of the colour and position.
    const auto marker = [color = colors.mark, position](Size rail) {
        return view_nav_indicator(color, position, rail);
    };
    return container({.width = RAIL_WIDTH, .style = {colors.ink_950.faded(0.86F)}},
        row({
            stack({view_entries(state), responsive(marker)}),
            block({1, FILL}, colors.text.faded(0.1F)),
        }));
}

} // namespace torvyn
