#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Opens the main window, or brings it forward when it is open.
Task open_main_window(AppState& state);

/// Closes the main window and leaves everything else running.
Task hide_to_tray(AppState& state);

/// Ends the launcher, unless it is in the middle of changing its own files. A move is cancelled and
/// waited for: cut off, it would leave half a copy behind, or the game in a place that is not
/// saved.
Task quit(AppState& state);

Task handle(AppState& state, const Message::WindowOpened& message);
Task handle(AppState& state, const Message::WindowHandleReady& message);
Task handle(AppState& state, const Message::WindowCloseRequested& message);
Task handle(AppState& state, const Message::WindowClosed& message);
Task handle(AppState& state, const Message::WindowFocusChanged& message);
Task handle(AppState& state, const Message::TitleBarDragged&);
Task handle(AppState& state, const Message::MinimizePressed&);
Task handle(AppState& state, const Message::MaximizePressed&);
Task handle(AppState& state, const Message::ClosePressed&);

} // namespace torvyn
