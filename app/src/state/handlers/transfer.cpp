#include "state/handlers/transfer.h"

#include <algorithm>

#include <fmt/core.h>

#include "downloader/install_folder.h"
#include "state/cues.h"
#include "state/handlers/catalog.h"
#include "state/handlers/client_update.h"
#include "state/handlers/game_folder.h"
#include "state/handlers/session.h"
#include "state/handlers/settings.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

constexpr std::uint64_t MEGABYTE = 1'000'000;

/// In bytes per second; 0 for no limit.
std::uint64_t get_rate_limit(const Settings& settings) {
    if (!settings.limit_download) return 0;
    return std::clamp(settings.limit_mbps, MIN_LIMIT_MBPS, MAX_LIMIT_MBPS) * MEGABYTE;
}

Task start_transfer(AppState& state, bool verify) {
    if (state.transfer_control) return Task::none();
    if (!state.session_token) {
        push_error_toast(state, "Sign in required", "Sign in to download builds.");
        return Task::none();
    }
    if (!state.latest_manifest || !is_signed_in(state)) return Task::none();

    state.live_transfer = new_live_transfer();
    state.transfer_control = std::make_shared<TransferControl>();
    state.transfer_status = GameStatus::CheckingFiles;
    state.last_transfer_error.reset();
    state.speed_samples.clear();

    const InstallRequest request{
        .api_client = state.api,
        .session_token = *state.session_token,
        .game_id = state.selected_game.game,
        .install_path = selected_install_dir(state),
        .installed_build = state.installed ? std::optional(state.installed->build) : std::nullopt,
        .live_transfer = state.live_transfer,
        .control = state.transfer_control,
        .rate_limit = get_rate_limit(state.settings),
        .verify = verify,
    };
    return task_run_install(request, state.transfer_generation);
}

void record_history(AppState& state, const InstallSuccess& success) {
    const HistoryEntry entry{
        .version = success.record.version,
        .what = success.outcome,
        .at = unix_time_ms(),
    };
    push_history_entry(edit_selected_game(state), entry);
    persist_settings(state);
}

void announce_ready(AppState& state, const InstallSuccess& success) {
    const std::string& title = state.selected_game.title;
    const Notification notification{
        .title = fmt::format("{} is ready", title),
        .body = fmt::format("{} ({})", success.record.version, success.outcome),
        .at = unix_time_ms(),
    };
    state.notifications.insert(state.notifications.begin(), notification);
    push_success_toast(state, fmt::format("{} ready", title), success.record.version);
}

Task finish_transfer(AppState& state, const InstallSuccess& success) {
    play_cue(state, SoundCue::Success);
    clear_transfer(state);
    state.last_transfer_error.reset();
    set_installed(state, success.record);
    record_history(state, success);
    announce_ready(state, success);
    return refresh_catalog(state);
}

Task stop_transfer(AppState& state, const std::string& reason) {
    if (reason == TRANSFER_PAUSED) {
        state.transfer_status = GameStatus::Paused;
        return Task::none();
    }
    clear_transfer(state);
    if (reason == TRANSFER_DENIED) return refresh_catalog(state);

    if (reason == TRANSFER_EXPIRED) {
        expire_session(state);
    } else if (reason != TRANSFER_CANCELLED) {
        play_cue(state, SoundCue::Error);
        reload_installed(state);
        state.last_transfer_error = reason;
        push_error_toast(state, "Download interrupted", reason);
    }
    return Task::none();
}

} // namespace

void clear_transfer(AppState& state) {
    state.transfer.reset();
    state.transfer_status.reset();
}

void abandon_transfer(AppState& state) {
    ++state.transfer_generation;
    clear_transfer(state);
    state.live_transfer = new_live_transfer();
    if (const auto control = std::exchange(state.transfer_control, nullptr)) {
        control->cancel();
        state.transfer_abandoned = true;
    }
}

Task handle(AppState& state, const Message::InstallDialogOpened&) {
    play_cue(state, SoundCue::Click);
    const GameSettings game = get_game_settings(state.settings, state.selected_game.game);
    state.install_dialog_folder = get_install_parent(game);
    state.install_desktop_shortcut = game.desktop_shortcut;
    state.install_start_menu_shortcut = game.start_menu_shortcut;
    state.overlay = Overlay::InstallDialog;
    return Task::none();
}

Task handle(AppState& state, const Message::InstallDesktopShortcutToggled&) {
    state.install_desktop_shortcut = !state.install_desktop_shortcut;
    return Task::none();
}

Task handle(AppState& state, const Message::InstallStartMenuShortcutToggled&) {
    state.install_start_menu_shortcut = !state.install_start_menu_shortcut;
    return Task::none();
}

Task handle(AppState& state, const Message::InstallConfirmed&) {
    state.overlay.reset();
    GameSettings& game = edit_selected_game(state);
    if (state.install_dialog_folder) game.install_parent = state.install_dialog_folder;
    game.desktop_shortcut = state.install_desktop_shortcut;
    game.start_menu_shortcut = state.install_start_menu_shortcut;
    persist_settings(state);
    return handle(state, Message::InstallPressed{});
}

Task handle(AppState& state, const Message::InstallPressed&) {
    play_cue(state, SoundCue::Confirm);
    return start_transfer(state, /*verify=*/false);
}

Task handle(AppState& state, const Message::VerifyPressed&) {
    play_cue(state, SoundCue::Confirm);
    return start_transfer(state, /*verify=*/true);
}

Task handle(AppState& state, const Message::PausePressed&) {
    play_cue(state, SoundCue::Click);
    if (state.transfer_control) state.transfer_control->pause();
    return Task::none();
}

// A pause ends the task. The next one goes on from what lies in the staging folder.
Task handle(AppState& state, const Message::ResumePressed&) {
    play_cue(state, SoundCue::Click);
    return start_transfer(state, /*verify=*/false);
}

Task handle(AppState& state, const Message::CancelTransferPressed&) {
    play_cue(state, SoundCue::Back);
    if (state.transfer_control) {
        state.transfer_control->cancel();
    } else if (!is_folder_busy(state)) {
        remove_staging(selected_install_dir(state));
        clear_transfer(state);
    }
    return Task::none();
}

Task handle(AppState& state, const Message::TransferFinished& message) {
    if (message.generation != state.transfer_generation) {
        // The result is not wanted, but the task may have placed files before it saw the cancel.
        if (std::exchange(state.transfer_abandoned, false)) reload_installed(state);
        return Task::none();
    }
    adopt_minimum_version(state);
    state.transfer_control.reset();
    if (!message.result) return stop_transfer(state, message.result.error());
    return finish_transfer(state, *message.result);
}

} // namespace torvyn
