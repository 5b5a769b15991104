#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Saves the settings. After a failure they still hold for this run.
void persist_settings(const AppState& state);

void apply_theme(AppState& state);

/// The stored settings of the selected game.
GameSettings& edit_selected_game(AppState& state);

Task handle(AppState& state, const Message::CloseToTrayToggled& message);
Task handle(AppState& state, const Message::OnGameLaunchSelected& message);
Task handle(AppState& state, const Message::LaunchOnStartupToggled& message);
Task handle(AppState& state, const Message::NotifyDownloadsToggled& message);
Task handle(AppState& state, const Message::AutomaticUpdatesToggled& message);
Task handle(AppState& state, const Message::PauseWhilePlayingToggled& message);
Task handle(AppState& state, const Message::LimitDownloadToggled& message);
Task handle(AppState& state, const Message::SpeedLimitChanged& message);
Task handle(AppState& state, const Message::LaunchArgumentsChanged& message);
Task handle(AppState& state, const Message::LaunchArgumentsSaved&);
Task handle(AppState& state, const Message::ThemeSelected& message);
Task handle(AppState& state, const Message::AccentChanged& message);
Task handle(AppState& state, const Message::BackdropSelected& message);
Task handle(AppState& state, const Message::InterfaceSizeSelected& message);
Task handle(AppState& state, const Message::ReducedMotionToggled& message);
Task handle(AppState& state, const Message::SoundsToggled& message);
Task handle(AppState& state, const Message::VolumeChanged& message);
Task handle(AppState& state, const Message::TestSoundPressed&);

} // namespace torvyn
