#pragma once

#include <string_view>

#include "state/app_state.h"

/// Believable content for a state.
namespace torvyn::test {

constexpr std::string_view INSTALLED_VERSION = "0.9.2";
constexpr std::string_view LATEST_VERSION = "0.10.0";

/// A player who is signed in, and has the game in that status.
void arrange_player(AppState& state, GameStatus status = GameStatus::Ready);

/// Two of three friends online, a request each way, and an unread notification.
void arrange_company(AppState& state);

/// The longest and widest texts that the brand, the player and the folders may bring.
void arrange_long_names(AppState& state);

} // namespace torvyn::test
