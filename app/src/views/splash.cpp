/*
 * Plays the opening animation of the studio mark and name, then fades it out. Nothing is stored
 * between frames: each draw works out the progress from splash_started and anim_clock, so the
 * clock must keep advancing for the animation to move. A press anywhere sends SplashSkipped.
 */
#include "views/splash.h"

#include <cmath>

#include "widgets/mark_reveal.h"

namespace torvyn {
namespace {

constexpr std::chrono::milliseconds SPLASH_REVEAL{1750};
constexpr std::chrono::milliseconds SPLASH_FADE{240};
constexpr Color STUDIO_ORANGE = Color::rgb(0xFD822B);

// Strips the ending as often as it occurs, so "AcmeStudioStudio" gives "Acme", and a name that is
// just "Studio" gives an empty string.
std::string make_wordmark(std::string_view studio_name) {
    constexpr std::string_view ending = "Studio";
    while (studio_name.ends_with(ending)) studio_name.remove_suffix(ending.size());
    return std::string(studio_name);
}

} // namespace

Element view_splash(const AppState& state) {
    if (!state.splash_started) return {};
    const Instant start = *state.splash_started;
    const auto reveal = scale_motion(SPLASH_REVEAL, is_motion_reduced(state));
    const float progress = measure_progress(start, state.anim_clock, reveal);
    // The fade starts where the reveal ends, also when scale_motion has changed the reveal's
    // length.
    const float gone = measure_progress(start + reveal, state.anim_clock, SPLASH_FADE);
    const PaletteColors colors = fade_palette(state.palette.colors, 1 - gone);

    // The name fades in and settles once the mark is complete.
    const float named = ease((SPLASH_REVEAL_MS * progress - 1017) / 333);
    const float drift = (1 - named) * 10;
    const Element logo = row({.spacing = std::floor(22 - drift), .align = Align::Center}, {
        view_mark_reveal({72, colors.text, STUDIO_ORANGE, progress}),
        padded({.left = drift}, text(make_wordmark(state.brand.studio_name),
                                     sans_semibold(34, colors.text.faded(named)))),
    });
    return mouse_area({.on_press = Message::SplashSkipped{}},
        container({.style = {colors.ink_950}}, centered({FILL, FILL}, logo)));
}

} // namespace torvyn
