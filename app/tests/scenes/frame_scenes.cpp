/*
 * Lists the scenes of the sign-in page, the shell around the pages, the toasts and the splash. A
 * scene pairs a name with an arrangement of the state and, where needed, a script that presses,
 * hovers or makes a timed change on the stage. The arrangements build on one another, so an edit
 * to fill_form or arrange_busy_shell shows in several scenes.
 */
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;

void arrange_nothing(AppState&) {}

void fill_form(AppState& state) {
    state.email_input = "maren@example.com";
    state.password_input = "watchfires";
}

void arrange_signing_in(AppState& state) {
    fill_form(state);
    state.signing_in = true;
}

void arrange_refusal(AppState& state) {
    fill_form(state);
    state.registration_hint = true;
    state.stay_signed_in_input = false;
    state.sign_in_error = "Could not reach the account service. Check your connection.";
}

// Wraps arrange_player, which can also take a game status, into a function of the state alone, as
// the scene list needs.
void arrange_quiet_shell(AppState& state) {
    arrange_player(state);
}

void arrange_busy_shell(AppState& state) {
    arrange_player(state, GameStatus::Downloading);
    arrange_company(state);
    state.page = Page::Game;
}

void arrange_long_shell(AppState& state) {
    arrange_busy_shell(state);
    arrange_long_names(state);
}

void push_toasts(AppState& state) {
    push_toast(state, "Signed in for this session only", "", ToastKind::Info);
    push_success_toast(state, "KESTRUNE is ready", "Version 0.10.0 is installed");
    push_error_toast(state, "The download stopped before all of its files had arrived",
                     "Could not write Content/Paks/chunk0_optional_high_resolution_textures.pak");
}

// The busy shell starts on the game page, so this is a real change of page, and the 30 ms given
// with it catch the change under way.
void go_to_settings(AppState& state) {
    state.page = Page::Settings;
}

Scene make_splash_scene(std::string name, Duration elapsed) {
    // Starts the splash at the current animation clock, so that elapsed alone picks the frame.
    // Against the 1750 ms of the reveal, 870 ms is a progress of about 0.5, while 1500 ms lies
    // past the 1017 ms at which the mark is complete.
    const auto start = [](AppState& state) { state.splash_started = state.anim_clock; };
    return {std::move(name), arrange_nothing, [=](Stage& stage) { stage.change(start, elapsed); }};
}

} // namespace

Scenes list_frame_scenes() {
    return {
        {"sign-in-empty", arrange_nothing},
        {"sign-in-filled", fill_form, [](Stage& stage) { stage.press("you@example.com"); }},
        {"sign-in-busy", arrange_signing_in},
        {"sign-in-restoring", [](AppState& state) { state.restoring_session = true; }},
        {"sign-in-refused", arrange_refusal},
        {"sign-in-long-names", arrange_long_names},
        {"shell-quiet", arrange_quiet_shell, [](Stage& stage) { stage.hover("Library"); }},
        {"shell-busy", arrange_busy_shell},
        {"shell-long-names", arrange_long_shell},
        {"shell-changing-page", arrange_busy_shell,
         [](Stage& stage) { stage.change(go_to_settings, 30ms); }},
        {"toasts", arrange_quiet_shell, [](Stage& stage) { stage.change(push_toasts); }},
        make_splash_scene("splash-tracing", 90ms),
        make_splash_scene("splash-accent", 870ms),
        make_splash_scene("splash-complete", 1500ms),
        make_splash_scene("splash-leaving", 1870ms),
    };
}

} // namespace torvyn::test
