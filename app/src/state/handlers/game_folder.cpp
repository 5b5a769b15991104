/*
 * Keeps the install record and its sizes in the state, and changes the install folder, moves the
 * game or uninstalls it. A move runs as a task and reports through `MoveFinished`; only then is
 * the new folder saved. If saving fails, the same path runs once more with the folders swapped, to
 * bring the files back to where the settings point. A move or an uninstall does not start while
 * the game is busy.
 */
#include "state/handlers/game_folder.h"

#include <fmt/core.h>

#include "downloader/install_folder.h"
#include "downloader/patch_choice.h"
#include "game/uninstall.h"
#include "platform/folders.h"
#include "state/cues.h"
#include "state/handlers/catalog.h"
#include "state/handlers/settings.h"
#include "state/handlers/transfer.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

std::uint64_t sum_file_sizes(const Installed& record) {
    std::uint64_t sum = 0;
    for (const InstalledFile& file : record.files) {
        sum += file.size;
    }
    return sum;
}

// 0 means that there is nothing to fetch as far as is known: the record or the manifest is
// missing, or both name the same build.
std::uint64_t measure_update(const AppState& state) {
    if (!state.installed || !state.latest_manifest) return 0;
    if (state.installed->build == state.latest_manifest->build) return 0;
    return estimate_download_size(*state.installed, *state.latest_manifest);
}

Task refuse_move(AppState& state) {
    push_error_toast(
        state, "Cannot move now", "Close the game and wait for downloads and checks to finish.");
    return Task::none();
}

Task start_move(AppState& state, const std::string& game, const MovePlan& plan) {
    // Each move, also a move back, gets its own control, so a cancel of the first does not reach
    // the second.
    state.move_control = std::make_shared<MoveControl>();
    return task_move_game(game, plan, state.move_control);
}

Task request_move(AppState& state, const Path& new_parent) {
    if (is_game_busy(state)) return refuse_move(state);
    const MovePlan plan{
        .new_parent = new_parent,
        .old_folder = selected_install_dir(state),
        .new_folder = append_game_folder(new_parent, state.selected_game.folder),
    };
    // A folder cannot be moved into itself, so such a choice is dropped without a message.
    if (is_within(plan.new_folder, plan.old_folder)) return Task::none();
    play_cue(state, SoundCue::Confirm);
    return start_move(state, state.selected_game.game, plan);
}

void choose_install_parent(AppState& state, const Path& parent) {
    state.install_dialog_folder = parent;
    // The stored parent tells where an installed game lies, so it changes here only before an
    // install; otherwise just the dialog's folder follows the choice.
    if (!state.installed) {
        edit_selected_game(state).install_parent = parent;
        persist_settings(state);
    }
    push_success_toast(state, "Install folder updated", format_display_path(parent));
}

/// False, with the settings as they were, when they cannot be saved.
bool save_install_parent(AppState& state, const std::string& game, const Path& parent) {
    std::optional<Path>& stored = get_game_settings_mut(state.settings, game).install_parent;
    // The new value must be in the settings before they are saved, so the old one is kept aside
    // for the case that saving fails.
    const auto before = std::exchange(stored, parent);
    if (save_settings(state.settings, state.settings_path)) return true;
    stored = before;
    return false;
}

MovePlan plan_move_back(MovePlan plan) {
    std::swap(plan.old_folder, plan.new_folder);
    plan.undo = true;
    return plan;
}

// `game` is no longer the selected one when a sign-out came between.
Task finish_move(AppState& state, const std::string& game, const MovePlan& plan) {
    state.move_control.reset();
    // The order matters: `undo` is tested before the save, so a finished move back is neither
    // saved nor undone again, and the two moves cannot alternate forever.
    if (plan.error) {
        push_error_toast(state, plan.undo ? "Move back failed" : "Move failed", *plan.error);
    } else if (plan.undo) {
        push_error_toast(
            state, "Move undone", "The new folder could not be saved, so KESTRUNE went back.");
    } else if (save_install_parent(state, game, plan.new_parent)) {
        play_cue(state, SoundCue::Confirm);
        state.install_dialog_folder = plan.new_parent;
        push_success_toast(state, "KESTRUNE moved", format_display_path(plan.new_folder));
    } else {
        // The next start would look for the game in its old place.
        return start_move(state, game, plan_move_back(plan));
    }
    // Not reached when a move back starts, so quitting waits until that has finished too.
    if (state.quit_after_move) return Task::exit();
    reload_installed(state);
    // A sign-in during the move could not ask for the catalog.
    return game_status(state) == GameStatus::ComingSoon ? refresh_catalog(state) : Task::none();
}

const char* describe_uninstall_error(const DownloadError& error) {
    using enum DownloadError::Kind;
    switch (error.kind) {
        case Network:
        case TokenExpired: return "Download failed. Check your connection.";
        case DiskFull: return "Not enough disk space.";
        case Corrupt: return "Verification failed.";
        case Io: return "Install failed.";
        default: return "";
    }
}

} // namespace

void set_installed(AppState& state, std::optional<Installed> record) {
    // The size has to be summed before the record is moved from on the next line, and the update
    // measured after it, since `measure_update` reads `state.installed`.
    state.installed_size = record ? sum_file_sizes(*record) : 0;
    state.installed = std::move(record);
    state.update_download_size = measure_update(state);
}

void reload_installed(AppState& state) {
    set_installed(state, read_complete_installed(selected_install_dir(state)));
}

Task handle(AppState& state, const Message::BrowseInstallFolderPressed&) {
    return task_pick_install_folder(selected_install_parent(state));
}

Task handle(AppState& state, const Message::InstallFolderPicked& message) {
    if (!message.folder) return Task::none();
    // Also a first install, which has no record yet, must end where the settings point.
    if (is_folder_busy(state)) return refuse_move(state);
    // An installed game moves only when no overlay is open; otherwise the pick goes to the
    // dialog's folder.
    if (state.installed && !state.overlay) return request_move(state, *message.folder);
    choose_install_parent(state, *message.folder);
    return Task::none();
}

Task handle(AppState& state, const Message::CancelMovePressed&) {
    // Only raises a flag; the control stays in the state until `MoveFinished` arrives and
    // `finish_move` releases it.
    if (state.move_control) state.move_control->cancel = true;
    return Task::none();
}

Task handle(AppState& state, const Message::MoveFinished& message) {
    return finish_move(state, message.game, message.plan);
}

Task handle(AppState& state, const Message::OpenInstallFolderPressed&) {
    play_cue(state, SoundCue::Click);
    toolkit::open_folder(selected_install_dir(state));
    return Task::none();
}

Task handle(AppState& state, const Message::UninstallConfirmed&) {
    if (is_game_busy(state)) return Task::none();
    play_cue(state, SoundCue::Back);
    state.overlay.reset();

    // The folder goes first: if that fails, the record, the shortcuts and the settings are left as
    // they were.
    const auto removed = uninstall_game(selected_install_dir(state), state.selected_game.folder);
    if (!removed) {
        push_error_toast(state, "Uninstall failed", describe_uninstall_error(removed.error()));
        return Task::none();
    }
    remove_listed_files(edit_selected_game(state).shortcuts);
    persist_settings(state);
    // Both sizes drop to 0 with the record.
    set_installed(state, std::nullopt);
    // A paused update has gone with the folder.
    clear_transfer(state);
    push_success_toast(state, "Uninstalled", fmt::format("{} removed.", state.selected_game.title));
    return Task::none();
}

} // namespace torvyn
