#include "state/queries.h"

#include <algorithm>

#include "downloader/install_folder.h"

namespace torvyn {
namespace {

bool is_shell_shown(const AppState& state) {
    return is_signed_in(state) && app_mode(state) == AppMode::Main;
}

/// None once the account service has confirmed a release for this account.
std::optional<GameStatus> access_status(const AppState& state) {
    if (state.catalog_loading || state.restoring_session) return GameStatus::CheckingAccess;
    if (state.catalog_failed || !is_signed_in(state)) return GameStatus::AccessUnconfirmed;
    if (!state.latest_manifest) return GameStatus::ComingSoon;
    return std::nullopt;
}

} // namespace

bool is_signed_in(const AppState& state) {
    return state.session_token && state.profile && !state.restoring_session;
}

bool is_motion_reduced(const AppState& state) {
    return state.settings.reduce_motion == ReduceMotion::On;
}

AppMode app_mode(const AppState& state) {
    // An outdated launcher must still be removable: updating first would lose the request.
    if (state.uninstaller_mode) return AppMode::Uninstaller;
    if (state.update_notice_open || state.downloaded_update || state.required_client_version ||
        state.client_updating) {
        return AppMode::ClientUpdate;
    }
    if (state.installer_mode) return AppMode::Setup;
    return AppMode::Main;
}

GameStatus game_status(const AppState& state) {
    if (state.launch_pending) return GameStatus::Starting;
    if (!state.transfer_control) {
        if (const auto access = access_status(state)) return *access;
    }
    if (state.transfer_status) return *state.transfer_status;
    if (state.game_running) return GameStatus::Running;
    if (is_folder_busy(state)) return GameStatus::CheckingFiles;
    if (!state.installed) return GameStatus::NotInstalled;
    if (state.latest_manifest->build != state.installed->build) return GameStatus::UpdateReady;
    return GameStatus::Ready;
}

bool can_verify(const AppState& state) {
    const GameStatus status = game_status(state);
    return status == GameStatus::UpdateReady || status == GameStatus::Ready;
}

bool is_folder_busy(const AppState& state) {
    return state.transfer_control || state.transfer_abandoned || state.move_control;
}

bool is_game_busy(const AppState& state) {
    return is_folder_busy(state) || state.launch_pending || state.game_running;
}

Path selected_install_parent(const AppState& state) {
    return get_install_parent(get_game_settings(state.settings, state.selected_game.game));
}

Path selected_install_dir(const AppState& state) {
    return append_game_folder(selected_install_parent(state), state.selected_game.folder);
}

Path install_dialog_parent(const AppState& state) {
    if (state.install_dialog_folder) return *state.install_dialog_folder;
    return selected_install_parent(state);
}

std::size_t count_online_friends(const AppState& state) {
    const auto is_online = [](const FriendEntry& entry) { return entry.status.has_value(); };
    return static_cast<std::size_t>(std::ranges::count_if(state.friends, is_online));
}

BackdropShade backdrop_page_kind(const AppState& state) {
    if (!is_shell_shown(state)) return BackdropShade::Gate;
    if (state.page == Page::Home) return BackdropShade::Home;
    if (state.page == Page::Game) return BackdropShade::Game;
    return BackdropShade::Pages;
}

std::optional<BackdropMood> game_backdrop(const AppState& state) {
    if (!is_shell_shown(state) || state.page != Page::Game) return std::nullopt;
    return state.settings.backdrop_mood;
}

bool carousel_running(const AppState& state) {
    return is_shell_shown(state) && state.page == Page::Home && !state.overlay &&
           state.window_focused && !state.carousel_hovered && !is_motion_reduced(state);
}

} // namespace torvyn
