#pragma once

#include <string_view>

#include "scenes/stage.h"

/// Believable content for a state.
namespace torvyn::test {

constexpr std::string_view INSTALLED_VERSION = "0.9.2";
constexpr std::string_view LATEST_VERSION = "0.10.0";

/// A player who is signed in, and has the game in that status.
void arrange_player(AppState& state, GameStatus status = GameStatus::Ready);

/// Two of three friends online, a request each way, and an unread notification.
void arrange_company(AppState& state);

/// Four dispatches, a full history of installs, patch notes and a drive with room to spare.
void arrange_content(AppState& state);

/// The longest and widest texts that the brand, the player and the folders may bring.
void arrange_long_names(AppState& state);

/// The same, and company and content that are as long and as many as they come.
void arrange_long_content(AppState& state);

// A signed-in player somewhere in the shell, and then whatever `more` arranges.
Arrange on_page(Page page, GameStatus status = GameStatus::Ready, const Arrange& more = {});
Arrange in_settings(SettingsSection section, const Arrange& more = {});
/// Over the Game page.
Arrange with_overlay(Overlay overlay, const Arrange& more = {});

} // namespace torvyn::test
