#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Shows no transfer any more, not even a paused one.
void clear_transfer(AppState& state);

/// Cancels the running transfer, whose result will be dropped.
void abandon_transfer(AppState& state);

Task handle(AppState& state, const Message::InstallDialogOpened&);
Task handle(AppState& state, const Message::InstallDesktopShortcutToggled&);
Task handle(AppState& state, const Message::InstallStartMenuShortcutToggled&);
Task handle(AppState& state, const Message::InstallConfirmed&);
Task handle(AppState& state, const Message::InstallPressed&);
Task handle(AppState& state, const Message::VerifyPressed&);
Task handle(AppState& state, const Message::PausePressed&);
Task handle(AppState& state, const Message::ResumePressed&);
Task handle(AppState& state, const Message::CancelTransferPressed&);
Task handle(AppState& state, const Message::TransferFinished& message);

} // namespace torvyn
