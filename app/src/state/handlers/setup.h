#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

Task handle(AppState& state, const Message::SetupDesktopShortcutToggled&);
Task handle(AppState& state, const Message::SetupStartMenuShortcutToggled&);
Task handle(AppState& state, const Message::SetupLaunchOnStartupToggled&);
Task handle(AppState& state, const Message::BrowseSetupFolderPressed&);
Task handle(AppState& state, const Message::SetupFolderPicked& message);
Task handle(AppState& state, const Message::SetupInstallPressed&);
Task handle(AppState& state, const Message::ClientSetupFinished& message);
Task handle(AppState& state, const Message::SetupFinishPressed&);
Task handle(AppState& state, const Message::LeaveSetupPressed&);
Task handle(AppState& state, const Message::RemoveClientDataToggled&);
Task handle(AppState& state, const Message::UninstallClientPressed&);
Task handle(AppState& state, const Message::ClientUninstallFinished& message);

} // namespace torvyn
