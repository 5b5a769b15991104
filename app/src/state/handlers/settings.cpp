#include "state/handlers/settings.h"

#include <algorithm>

#include "base/text.h"
#include "manifest/validation.h"
#include "platform/startup.h"
#include "state/cues.h"

namespace torvyn {
namespace {

constexpr std::size_t MAX_LAUNCH_OPTIONS_CHARS = 512;

void play_toggle_cue(const AppState& state, bool on) {
    play_cue(state, on ? SoundCue::ToggleOn : SoundCue::ToggleOff);
}

template <typename Value>
Task store(AppState& state, Value Settings::*setting, const Value& value) {
    state.settings.*setting = value;
    persist_settings(state);
    return Task::none();
}

Task toggle(AppState& state, bool Settings::*setting, bool on) {
    play_toggle_cue(state, on);
    return store(state, setting, on);
}

template <typename Value>
Task choose(AppState& state, Value Settings::*setting, const Value& value) {
    play_cue(state, SoundCue::Click);
    return store(state, setting, value);
}

Task choose_accent(AppState& state, const std::optional<std::string>& accent) {
    Task task = choose(state, &Settings::accent_override, accent);
    apply_theme(state);
    return task;
}

} // namespace

void persist_settings(const AppState& state) {
    // A late answer must not bring back the settings that the uninstaller has just removed.
    if (state.uninstaller_mode) return;
    save_settings_quietly(state.settings, state.settings_path);
}

void apply_theme(AppState& state) {
    state.palette = load_theme(state.settings.theme_preset, state.settings.accent_override);
}

GameSettings& edit_selected_game(AppState& state) {
    return get_game_settings_mut(state.settings, state.selected_game.game);
}

Task handle(AppState& state, const Message::CloseToTrayToggled& message) {
    return toggle(state, &Settings::close_to_tray, message.on);
}

Task handle(AppState& state, const Message::OnGameLaunchSelected& message) {
    return choose(state, &Settings::on_game_launch, message.choice);
}

Task handle(AppState& state, const Message::LaunchOnStartupToggled& message) {
    if (!apply_launch_at_startup(message.on, state.settings.start_minimised)) {
        play_cue(state, SoundCue::Error);
        return Task::none();
    }
    return toggle(state, &Settings::launch_on_startup, message.on);
}

Task handle(AppState& state, const Message::NotifyDownloadsToggled& message) {
    state.settings.notify_update = message.on;
    return toggle(state, &Settings::notify_download, message.on);
}

Task handle(AppState& state, const Message::AutomaticUpdatesToggled& message) {
    return toggle(state, &Settings::automatic_updates, message.on);
}

Task handle(AppState& state, const Message::PauseWhilePlayingToggled& message) {
    return toggle(state, &Settings::pause_while_playing, message.on);
}

Task handle(AppState& state, const Message::LimitDownloadToggled& message) {
    return toggle(state, &Settings::limit_download, message.on);
}

Task handle(AppState& state, const Message::SpeedLimitChanged& message) {
    state.speed_limit_input = message.text;
    const auto limit = parse_integer<std::uint32_t>(trim(message.text));
    if (!limit) return Task::none();
    return store(state, &Settings::limit_mbps, std::clamp(*limit, MIN_LIMIT_MBPS, MAX_LIMIT_MBPS));
}

Task handle(AppState& state, const Message::LaunchArgumentsChanged& message) {
    state.launch_args_input = message.text;
    return Task::none();
}

Task handle(AppState& state, const Message::LaunchArgumentsSaved&) {
    play_cue(state, SoundCue::Confirm);
    std::string options = strip_control_chars(state.launch_args_input, MAX_LAUNCH_OPTIONS_CHARS);
    if (is_reserved_launch_option(options)) {
        push_error_toast(
            state, "Reserved option", "Build and sign-in options are set by the launcher.");
        return Task::none();
    }
    edit_selected_game(state).launch_options = std::move(options);
    persist_settings(state);
    push_success_toast(state, "Saved", "Launch arguments updated.");
    return Task::none();
}

Task handle(AppState& state, const Message::ThemeSelected& message) {
    state.settings.theme_preset = message.id;
    return choose_accent(state, std::nullopt);
}

Task handle(AppState& state, const Message::AccentChanged& message) {
    return choose_accent(state, message.color);
}

Task handle(AppState& state, const Message::BackdropSelected& message) {
    return choose(state, &Settings::backdrop_mood, message.mood);
}

Task handle(AppState& state, const Message::InterfaceSizeSelected& message) {
    return choose(state, &Settings::interface_size, message.percent);
}

Task handle(AppState& state, const Message::ReducedMotionToggled& message) {
    return store(
        state, &Settings::reduce_motion, message.on ? ReduceMotion::On : ReduceMotion::Off);
}

Task handle(AppState& state, const Message::SoundsToggled& message) {
    // Before the cue, so that only switching them on is heard.
    state.settings.sounds = message.on;
    return toggle(state, &Settings::sounds, message.on);
}

Task handle(AppState& state, const Message::VolumeChanged& message) {
    return store(state, &Settings::volume, std::min(message.volume, MAX_VOLUME));
}

Task handle(AppState& state, const Message::TestSoundPressed&) {
    play_cue(state, SoundCue::Confirm);
    return Task::none();
}

} // namespace torvyn
