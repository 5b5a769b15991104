/*
 * Drives what changes with time. Tick expires toasts, takes requests from the tray or a second
 * start, copies the progress of background work into the state, and refreshes stale friends lists.
 * Frame moves the animation clock, smooths progress and ends the splash. The two share
 * `anim_clock`: Frame sets it, and Tick measures the age of the friends lists against it.
 */
#include "state/handlers/clocks.h"

#include <algorithm>

#include "platform/single_instance.h"
#include "state/handlers/friends.h"
#include "state/handlers/window.h"
#include "state/queries.h"
#include "state/smoothing.h"
#include "state/tray.h"
#include "state/update.h"

namespace torvyn {
namespace {

using namespace std::chrono_literals;

/// A frame after a long pause counts as no more than this many seconds.
constexpr double MAX_FRAME_DT = 0.1;
constexpr Duration SPLASH_LIFETIME = 2010ms;
constexpr Duration REDUCED_SPLASH_LIFETIME = 872ms;
constexpr Duration OPEN_FRIENDS_PERIOD = 10s;
constexpr Duration CLOSED_FRIENDS_PERIOD = 30s;
// Stays below the 90, 96 and 98 of the later stages, so the bar does not fall back when the
// download ends.
constexpr double DOWNLOADED_PERCENT = 84;
constexpr float UNKNOWN_SIZE_PERCENT = 12;

/// What a second start or the tray has asked for since the last tick.
std::optional<TrayAction> take_outside_request(const AppState& state) {
    // Without a tray, the show event is not even polled. When a show event is found, the tray is
    // not asked until a later tick.
    if (!state.tray) return std::nullopt;
    if (poll_show_event()) return TrayAction::Open;
    return take_tray_action(*state.tray);
}

Task carry_out(AppState& state, TrayAction action) {
    if (action == TrayAction::Quit) return quit(state);
    Task open = open_main_window(state);
    if (action == TrayAction::Open) return open;
    return Task::batch({open, update(state, Message::PlayPressed{})});
}

/// The download fills most of the bar, and each later stage has a fixed place in the rest.
float update_percent_at(const UpdateProgress& progress, float current) {
    switch (progress.stage) {
        case UpdateStage::Verifying: return 90;
        case UpdateStage::Preparing: return 96;
        case UpdateStage::Restarting: return 98;
        default: break;
    }
    // A total of 0 must not reach the division. The bar then shows at least 12 and does not fall
    // below what it had.
    if (progress.total == 0) return std::max(current, UNKNOWN_SIZE_PERCENT);
    const double done = static_cast<double>(progress.done) / static_cast<double>(progress.total);
    // 50 of 200 bytes give 0.25 of 84, which is 21. The cap at 1.0 holds the bar at 84 if more
    // arrives than was announced.
    return static_cast<float>(std::min(done, 1.0) * DOWNLOADED_PERCENT);
}

void copy_update_progress(AppState& state) {
    const UpdateProgress progress = state.update_progress->get();
    // In this stage the state keeps the byte counts and percentage it already has.
    if (progress.stage == UpdateStage::Checking) return;
    state.update_stage = progress.stage;
    state.update_bytes_done = progress.done;
    state.update_bytes_total = progress.total;
    state.update_percent = update_percent_at(progress, state.update_percent);
}

GameStatus status_of(TransferPhase phase) {
    switch (phase) {
        case TransferPhase::Downloading: return GameStatus::Downloading;
        case TransferPhase::Verifying: return GameStatus::Verifying;
        case TransferPhase::Placing: return GameStatus::PlacingFiles;
        default: return GameStatus::CheckingFiles;
    }
}

void record_speed(std::vector<float>& samples, std::uint64_t bytes_per_second) {
    // Samples are in millions of bytes per second: 2,500,000 becomes 2.5. The oldest one drops out
    // when the list grows past its limit.
    samples.push_back(static_cast<float>(bytes_per_second) / 1e6F);
    if (samples.size() > MAX_SPEED_SAMPLES) samples.erase(samples.begin());
}

void copy_transfer_progress(AppState& state) {
    const auto snapshot = state.live_transfer->get();
    if (!snapshot) return;
    state.transfer = snapshot;
    state.transfer_status = status_of(snapshot->phase);
    if (snapshot->phase == TransferPhase::Downloading) {
        record_speed(state.speed_samples, snapshot->speed_bps);
    }
}

bool is_user_watching(const AppState& state) {
    return state.main_window && state.window_focused && app_mode(state) == AppMode::Main &&
           !state.game_running;
}

bool are_friends_stale(const AppState& state) {
    const bool panel_open = state.overlay == Overlay::Friends;
    // Before a first refresh, only an open panel asks for one.
    if (!state.friends_refreshed_at) return panel_open;
    const Duration age = state.anim_clock - *state.friends_refreshed_at;
    return age >= (panel_open ? OPEN_FRIENDS_PERIOD : CLOSED_FRIENDS_PERIOD);
}

void advance_carousel(AppState& state, float dt) {
    state.carousel_timer += dt;
    if (state.carousel_timer < CAROUSEL_SECONDS) return;
    state.carousel_index = (state.carousel_index + 1) % CAROUSEL_SLIDES;
}

void expire_splash(AppState& state) {
    if (!state.splash_started) return;
    const Duration lifetime = is_motion_reduced(state) ? REDUCED_SPLASH_LIFETIME : SPLASH_LIFETIME;
    if (state.anim_clock - *state.splash_started >= lifetime) state.splash_started.reset();
}

} // namespace

Task handle(AppState& state, const Message::Tick&) {
    expire_toasts(state);
    // A request ends the tick here; progress and friends wait for the next one.
    if (const auto action = take_outside_request(state)) return carry_out(state, *action);

    if (state.client_updating) copy_update_progress(state);
    if (state.transfer_control) copy_transfer_progress(state);
    if (is_user_watching(state) && are_friends_stale(state)) return refresh_friends(state);
    return Task::none();
}

Task handle(AppState& state, const Message::Frame& message) {
    const double elapsed = seconds_between(state.last_frame, message.at);
    // After a pause of 3 s, the animations advance by 0.1 s instead of jumping.
    const auto dt = static_cast<float>(std::min(elapsed, MAX_FRAME_DT));
    // Must come after `elapsed`, which needs the old frame time, and before `expire_splash`, which
    // compares `anim_clock` with the splash's start.
    state.last_frame = state.anim_clock = message.at;

    smooth_progress(state, dt);
    if (carousel_running(state)) advance_carousel(state, dt);
    expire_splash(state);
    return Task::none();
}

} // namespace torvyn
