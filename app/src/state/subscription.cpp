#include "state/subscription.h"

#include <algorithm>

#include "state/message.h"
#include "state/queries.h"
#include "state/smoothing.h"
#include "state/transitions.h"

namespace torvyn {
namespace {

using toolkit::as;
using toolkit::Envelope;
using toolkit::Key;
using toolkit::only_if;

constexpr std::chrono::milliseconds IDLE_TICK{200};
constexpr std::chrono::milliseconds BUSY_TICK{160};
constexpr float MIN_SCALE = 0.85F;
constexpr float MAX_SCALE = 1.30F;

Envelope report(const toolkit::KeyPressed& press) {
    switch (press.key) {
        case Key::Tab: return Message::TabPressed{press.shift};
        case Key::Left: return only_if(!press.captured, Message::ArrowKeyPressed{-1});
        case Key::Right: return only_if(!press.captured, Message::ArrowKeyPressed{+1});
        case Key::Escape: return Message::EscapePressed{};
        default: return {};
    }
}

Envelope report(const toolkit::FocusChanged& change) {
    return Message::WindowFocusChanged{change.focused};
}

Envelope event_filter(const toolkit::WindowEvent& event) {
    return std::visit([](const auto& happening) { return report(happening); }, event);
}

// Judged by the state's own clock, so that the frame which ends a motion is still asked for.
bool is_anything_moving(const AppState& state) {
    const auto is_fading = [&](const Toast& toast) {
        return is_toast_fading(toast, state.anim_clock);
    };
    return is_transition_running(state) || state.splash_started || carousel_running(state) ||
           std::ranges::any_of(state.toasts, is_fading) || is_progress_gliding(state);
}

} // namespace

toolkit::Subscription subscription(const AppState& state) {
    toolkit::Subscription sources{
        .on_close_requested = as<Message::WindowCloseRequested>,
        .on_closed = as<Message::WindowClosed>,
        .on_event = event_filter,
        .tick_period = is_folder_busy(state) ? BUSY_TICK : IDLE_TICK,
        .on_tick = Message::Tick{},
    };
    if (state.main_window && is_anything_moving(state)) sources.on_frame = as<Message::Frame>;
    return sources;
}

toolkit::Appearance sync_window_state(const AppState& state) {
    return {
        .title = state.brand.client_name,
        .scale = std::clamp(state.settings.interface_size / 100.0F, MIN_SCALE, MAX_SCALE),
        .theme = build_toolkit_theme(state.palette),
    };
}

} // namespace torvyn
