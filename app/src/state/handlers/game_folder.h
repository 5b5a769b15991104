#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Sets `installed` and the sizes that follow from it.
void set_installed(AppState& state, std::optional<Installed> record);

/// Reads the selected game's install record again.
void reload_installed(AppState& state);

Task handle(AppState& state, const Message::BrowseInstallFolderPressed&);
Task handle(AppState& state, const Message::InstallFolderPicked& message);
Task handle(AppState& state, const Message::CancelMovePressed&);
Task handle(AppState& state, const Message::MoveFinished& message);
Task handle(AppState& state, const Message::OpenInstallFolderPressed&);
Task handle(AppState& state, const Message::UninstallConfirmed&);

} // namespace torvyn
