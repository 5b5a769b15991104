#include "views/backdrop.h"

namespace torvyn {
namespace {

ArtId choose_art(std::optional<BackdropMood> mood) {
    return mood ? get_mood_art(*mood) : ArtId::Gate;
}

EdgeShade choose_shade(const PaletteColors& colors, BackdropShade shade) {
    // The colour and its tint, then left strength and width, bottom strength and height, and top.
    switch (shade) {
        case BackdropShade::Pages: return {colors.ink_950, 0.88F, 0, 0.5F, 0.6F, 0.6F, 0};
        case BackdropShade::Home: return {colors.ink_950, 0, 0.92F, 0.7F, 1, 0.5F, 0.55F};
        case BackdropShade::Game: return {DARK_PLATE, 0, 0.9F, 0.66F, 0.95F, 0.55F, 0.6F};
        case BackdropShade::Gate: return {colors.ink_950, 0.5F, 0.45F, 0.5F, 0.4F, 0.5F, 0.2F};
    }
    return {};
}

Element view_shaded_art(const PaletteColors& colors, std::optional<BackdropMood> mood,
                        BackdropShade shade) {
    return stack({
        block({FILL, FILL}, colors.ink_950),
        view_art_image(choose_art(mood)),
        view_edge_shade(choose_shade(colors, shade)),
    });
}

} // namespace

// Each shaded painting is painted once, so a frame of the cross-fade costs only two copies.
Element view_backdrop(const AppState& state) {
    const PaletteColors& colors = state.palette.colors;
    const float blend = tween_value(state.backdrop_blend, state.anim_clock);
    const Element shown = view_shaded_art(colors, state.shown_backdrop, state.shown_backdrop_page);
    if (blend >= 1) return cached(1, shown);

    return stack({
        cached(1, view_shaded_art(colors, state.previous_backdrop, state.previous_backdrop_page)),
        cached(blend, shown),
    });
}

} // namespace torvyn
