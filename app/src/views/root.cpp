/*
 * Composes the whole window from the state as layers, with later children of a stack drawn over
 * earlier ones. The app mode picks either a full screen flow or the main part, which is the shell
 * for a signed-in user and the sign-in gate otherwise. Fades and slides are computed here from the
 * state's tweens and `anim_clock`, then passed down as a faded palette, a visibility or an offset.
 */
#include "views/root.h"

#include <fmt/format.h>

#include "views/backdrop.h"
#include "views/overlays.h"
#include "views/pages.h"
#include "views/rail.h"
#include "views/setup_screen.h"
#include "views/sign_in.h"
#include "views/splash.h"
#include "views/toast_stack.h"
#include "views/top_bar.h"
#include "views/uninstaller_screen.h"
#include "views/update_screen.h"

namespace torvyn {
namespace {

// Keyed, so that a page stays scrolled while it fades out, and the next one starts at its top.
Element view_faded_page(const AppState& state, Page page, float visibility) {
    return keyed(fmt::format("page {}", static_cast<int>(page)),
        page_view(state, page, fade_palette(state.palette.colors, visibility)));
}

Element view_pages(const AppState& state) {
    const float entering = tween_value(state.page_enter, state.anim_clock);
    const float leaving = tween_value(state.page_exit, state.anim_clock);
    const Page previous = state.previous_page.value_or(state.page);
    // Without a previous page the two are equal and nothing is leaving. The test also keeps one
    // page from being built twice under the same key, and drops the old one once it is down to 1
    // percent.
    const bool changing = previous != state.page && leaving > 0.01F;

    return stack({.width = FILL, .height = FILL, .base = 1}, {
        changing ? view_faded_page(state, previous, leaving) : Element{},
        offset_element(measure_slide(state, entering),
            view_faded_page(state, state.page, entering)),
    });
}

Element view_faded_overlay(const AppState& state, std::optional<Overlay> overlay,
                           const Fade& fade) {
    if (!overlay) return {};
    // The key depends on the overlay alone, so it stays the same when an overlay passes from shown
    // to closing.
    return keyed(fmt::format("overlay {}", static_cast<int>(*overlay)),
        view_overlay(state, *overlay, fade_value(fade, state.anim_clock)));
}

Element view_shell(const AppState& state) {
    return stack({
        row({
            view_rail(state),
            stack({view_pages(state), view_top_bar(state)}),
        }),
        view_faded_overlay(state, state.closing_overlay, state.closing_overlay_fade),
        view_faded_overlay(state, state.shown_overlay, state.overlay_fade),
    });
}

Element view_gate(const AppState& state) {
    // The sign-in view needs the room it is given, which is known during layout. The lambda holds
    // `state` by reference until then.
    return responsive([&state](Size room) {
        return view_sign_in(state, state.palette.colors, room);
    });
}

Element view_screen(const AppState& state) {
    // Shared by the three flows outside the main mode. One visibility drives both the slide and
    // the palette, so they finish together. The main mode does not use `mode_fade`.
    const auto fade_in = [&state](auto view_flow) {
        const float visibility = fade_value(state.mode_fade, state.anim_clock);
        return offset_element(measure_slide(state, visibility),
            view_flow(state, fade_palette(state.palette.colors, visibility)));
    };
    switch (app_mode(state)) {
        case AppMode::Setup: return fade_in(view_setup_screen);
        case AppMode::ClientUpdate: return fade_in(view_update_screen);
        case AppMode::Uninstaller: return fade_in(view_uninstaller_screen);
        case AppMode::Main: return is_signed_in(state) ? view_shell(state) : view_gate(state);
    }
    return {};
}

} // namespace

Element view(const AppState& state) {
    // Toasts lie over whichever screen is showing, and the splash covers them as well.
    return stack({
        view_backdrop(state),
        view_screen(state),
        view_toasts(state),
        view_splash(state),
    });
}

} // namespace torvyn
