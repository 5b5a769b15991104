/*
 * Builds a state, settles its transitions and shows it in a Harness, whose view reads that same
 * state on each call. Later changes go straight into the state and are followed by a Tick.
 */
#include "scenes/stage.h"

#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "state/transitions.h"

namespace torvyn::test {
namespace {

AppState make_state(const Arrange& arrange) {
    AppState state;
    state.brand = load_embedded_brand();
    state.anim_clock += std::chrono::hours(1);
    arrange(state);

    // Its transitions began long ago.
    const Instant now = std::exchange(state.anim_clock, {});
    // Starts them at the clock's zero point; the real time, put back afterwards, lies far beyond
    // their end.
    start_transitions(state);
    state.anim_clock = now;
    return state;
}

HarnessOptions make_options(const AppState& state, Display display) {
    return {
        .fonts = get_embedded_fonts(),
        .size = display.size,
        .appearance = {.scale = display.scale, .theme = build_toolkit_theme(state.palette)},
    };
}

} // namespace

// StagedState is a base placed before Harness, so `state` exists when the view and the options
// read it.
Stage::Stage(const Arrange& arrange, Display display)
    : StagedState{make_state(arrange)},
      Harness([this] { return view(state); }, make_options(state, display)) {}

void Stage::change(const Arrange& arrange, Duration elapsed) {
    arrange(state);
    start_transitions(state);
    state.anim_clock += elapsed;
    // As the next update would, this lets go of an overlay that has faded out.
    start_transitions(state);
    send(Message::Tick{});
    take_messages();
}

void Stage::hover(std::string_view label) {
    const auto control = find(label);
    ASSERT_TRUE(control) << label;
    move_pointer(control->bounds.center());
}

} // namespace torvyn::test
