#include "state/handlers/setup.h"

#include "downloader/install_folder.h"
#include "state/cues.h"
#include "state/handlers/window.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

Task flip(bool& choice) {
    choice = !choice;
    return Task::none();
}

template <typename Value>
RunState to_run_state(const Result<Value>& result) {
    if (result) return {RunState::Done};
    return {RunState::Failed, result.error()};
}

} // namespace

Task handle(AppState& state, const Message::SetupDesktopShortcutToggled&) {
    return flip(state.setup_desktop_shortcut);
}

Task handle(AppState& state, const Message::SetupStartMenuShortcutToggled&) {
    return flip(state.setup_start_menu_shortcut);
}

Task handle(AppState& state, const Message::SetupLaunchOnStartupToggled&) {
    return flip(state.setup_launch_on_startup);
}

Task handle(AppState& state, const Message::BrowseSetupFolderPressed&) {
    return task_pick_setup_folder(state.setup_folder);
}

Task handle(AppState& state, const Message::SetupFolderPicked& message) {
    // The folder that was offered may already be the launcher's own.
    if (message.folder) {
        state.setup_folder = append_game_folder(*message.folder, state.brand.install_folder);
    }
    return Task::none();
}

Task handle(AppState& state, const Message::SetupInstallPressed&) {
    if (!state.installer_mode || state.setup_state.phase == RunState::Running) return Task::none();
    play_cue(state, SoundCue::Confirm);
    state.setup_state = {RunState::Running};
    state.smoothed_setup_percent = 0;
    state.setup_progress->set(SetupProgress{.message = "Preparing"});

    const SetupOptions options{
        .install_dir = state.setup_folder,
        .desktop_shortcut = state.setup_desktop_shortcut,
        .start_menu_shortcut = state.setup_start_menu_shortcut,
        .launch_at_startup = state.setup_launch_on_startup,
    };
    return task_set_up_client(options, state.brand, state.setup_progress);
}

Task handle(AppState& state, const Message::ClientSetupFinished& message) {
    play_cue(state, message.result ? SoundCue::Success : SoundCue::Error);
    if (message.result) state.setup_result = *message.result;
    state.setup_state = to_run_state(message.result);
    return Task::none();
}

Task handle(AppState& state, const Message::SetupFinishPressed&) {
    play_cue(state, SoundCue::Launch);
    if (!state.setup_result) {
        state.splash_started.reset();
        if (!is_motion_reduced(state)) state.splash_started = state.anim_clock;
        return Task::none();
    }
    const auto launched = launch_installed_client(*state.setup_result);
    state.setup_state = to_run_state(launched);
    return launched ? Task::exit() : Task::none();
}

Task handle(AppState& state, const Message::LeaveSetupPressed&) {
    play_cue(state, SoundCue::Back);
    return state.installer_mode || state.uninstaller_mode ? quit(state) : Task::none();
}

Task handle(AppState& state, const Message::RemoveClientDataToggled&) {
    return flip(state.uninstall_remove_data);
}

Task handle(AppState& state, const Message::UninstallClientPressed&) {
    if (state.uninstall_state.phase == RunState::Running) return Task::none();
    play_cue(state, SoundCue::Confirm);
    if (!state.uninstaller_mode) {
        state.uninstall_state = {RunState::Done};
        return Task::none();
    }
    state.uninstall_state = {RunState::Running};
    return task_uninstall_client(state.brand, state.uninstall_remove_data);
}

Task handle(AppState& state, const Message::ClientUninstallFinished& message) {
    state.uninstall_state = to_run_state(message.result.outcome);
    if (message.result.self_delete) state.self_delete = message.result.self_delete;
    return Task::none();
}

} // namespace torvyn
