#pragma once

#include <optional>

#include "state/app_state.h"

/// What the views and the handlers ask of the state. All of it is cheap and touches no file.
namespace torvyn {

bool is_signed_in(const AppState& state);

/// Only the setting "on" reduces motion; the system is not asked.
bool is_motion_reduced(const AppState& state);

AppMode app_mode(const AppState& state);

GameStatus game_status(const AppState& state);

/// The game is installed, and nothing keeps its files from being checked.
bool can_verify(const AppState& state);

/// A transfer or a move is at work in the install folder.
bool is_folder_busy(const AppState& state);

/// Its folder is busy, or the game is starting or running.
bool is_game_busy(const AppState& state);

/// The folder that holds the selected game's install folder.
Path selected_install_parent(const AppState& state);
Path selected_install_dir(const AppState& state);

/// The install parent that the install dialog offers.
Path install_dialog_parent(const AppState& state);

std::size_t count_online_friends(const AppState& state);

BackdropShade backdrop_page_kind(const AppState& state);

/// The mood behind the Game page; none anywhere else.
std::optional<BackdropMood> game_backdrop(const AppState& state);

bool carousel_running(const AppState& state);

} // namespace torvyn
