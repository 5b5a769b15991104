#include "state/transitions.h"

#include <algorithm>
#include <utility>

#include "state/queries.h"

namespace torvyn {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds SCREEN_IN{260};
constexpr milliseconds SCREEN_OUT{180};
constexpr milliseconds RAIL_SLIDE{290};
constexpr milliseconds OVERLAY_IN{290};
constexpr milliseconds OVERLAY_OUT{190};
constexpr milliseconds MENU_FADE{180};
constexpr milliseconds CROSS_FADE{420};

void retarget(const AppState& state, Tween& tween, float target, milliseconds length) {
    retarget_tween(tween, target, state.anim_clock, scale_motion(length, is_motion_reduced(state)));
}

Tween start_tween(const AppState& state, float from, float to, milliseconds length) {
    Tween tween = tween_at_rest(from);
    retarget(state, tween, to, length);
    return tween;
}

void switch_fade(const AppState& state, Fade& fade, bool on, milliseconds in, milliseconds out) {
    set_fade(fade, on, state.anim_clock, is_motion_reduced(state), in, out);
}

void follow_page(AppState& state) {
    if (state.page == state.shown_page) return;
    state.previous_page = std::exchange(state.shown_page, state.page);
    state.page_enter = start_tween(state, 0, 1, SCREEN_IN);
    state.page_exit = start_tween(state, 1, 0, SCREEN_OUT);
    retarget(state, state.page_slide, static_cast<float>(state.page), RAIL_SLIDE);
    // A carousel that goes away under the pointer never hears that the pointer has left.
    state.carousel_hovered = false;
}

void follow_overlay(AppState& state) {
    if (state.overlay == state.shown_overlay) return;
    if (state.shown_overlay) {
        state.closing_overlay = state.shown_overlay;
        state.closing_overlay_fade = state.overlay_fade;
        switch_fade(state, state.closing_overlay_fade, false, OVERLAY_IN, OVERLAY_OUT);
    }
    if (state.overlay == state.closing_overlay) state.closing_overlay.reset();
    state.shown_overlay = state.overlay;
    state.overlay_fade = {};
    switch_fade(state, state.overlay_fade, state.overlay.has_value(), OVERLAY_IN, OVERLAY_OUT);
}

void drop_closed_overlay(AppState& state) {
    if (!fade_visible(state.closing_overlay_fade, state.anim_clock)) state.closing_overlay.reset();
}

void follow_actions_menu(AppState& state) {
    switch_fade(state, state.actions_menu_fade, state.actions_menu_open, MENU_FADE, MENU_FADE);
}

void follow_backdrop(AppState& state) {
    const auto mood = game_backdrop(state);
    const BackdropShade shade = backdrop_page_kind(state);
    if (mood == state.shown_backdrop && shade == state.shown_backdrop_page) return;
    state.previous_backdrop = std::exchange(state.shown_backdrop, mood);
    state.previous_backdrop_page = std::exchange(state.shown_backdrop_page, shade);
    state.backdrop_blend = start_tween(state, 0, 1, CROSS_FADE);
}

void follow_carousel(AppState& state) {
    if (state.carousel_index == state.shown_slide) return;
    state.previous_slide = std::exchange(state.shown_slide, state.carousel_index);
    state.carousel_blend = start_tween(state, 0, 1, CROSS_FADE);
    state.carousel_slide_started = state.anim_clock;
    state.carousel_timer = 0;
}

void follow_gallery(AppState& state) {
    if (state.gallery_index == state.shown_gallery_index) return;
    state.previous_gallery_index = std::exchange(state.shown_gallery_index, state.gallery_index);
    state.gallery_blend = start_tween(state, 0, 1, CROSS_FADE);
}

void follow_mode(AppState& state) {
    const AppMode mode = app_mode(state);
    if (mode == state.shown_mode) return;
    state.shown_mode = mode;
    state.mode_fade = {};
    switch_fade(state, state.mode_fade, true, SCREEN_IN, SCREEN_OUT);
}

} // namespace

void start_transitions(AppState& state) {
    follow_page(state);
    follow_overlay(state);
    drop_closed_overlay(state);
    follow_actions_menu(state);
    follow_backdrop(state);
    follow_carousel(state);
    follow_gallery(state);
    follow_mode(state);
}

bool is_transition_running(const AppState& state) {
    const Instant now = state.anim_clock;
    const auto tweens = {state.page_enter,     state.page_exit,      state.page_slide,
                         state.backdrop_blend, state.carousel_blend, state.gallery_blend};
    const auto fades = {
        state.overlay_fade, state.closing_overlay_fade, state.actions_menu_fade, state.mode_fade};
    return std::ranges::any_of(tweens, [&](const Tween& t) { return tween_running(t, now); }) ||
           std::ranges::any_of(fades, [&](const Fade& f) { return fade_progress(f, now) < 1; });
}

} // namespace torvyn
