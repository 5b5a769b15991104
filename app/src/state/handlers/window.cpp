#include "state/handlers/window.h"

#include <utility>

#include "assets/marks.h"
#include "platform/window_icon.h"
#include "state/handlers/client_update.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

constexpr toolkit::Size DEFAULT_WINDOW_SIZE{1320, 780};
constexpr toolkit::Size MIN_WINDOW_SIZE{960, 600};

bool is_changing_own_files(const AppState& state) {
    return state.client_updating || state.setup_state.phase == RunState::Running ||
           state.uninstall_state.phase == RunState::Running;
}

// The setup has nothing to do in the tray, and the uninstaller is deleted only once it has ended.
bool closes_to_tray(const AppState& state) {
    return state.settings.close_to_tray && state.tray && !state.installer_mode &&
           !state.uninstaller_mode;
}

Task close_main_window(AppState& state) {
    if (is_changing_own_files(state)) return Task::none();
    return closes_to_tray(state) ? hide_to_tray(state) : quit(state);
}

Task act_on_main_window(const AppState& state, Task (*action)(toolkit::WindowId)) {
    return state.main_window ? action(*state.main_window) : Task::none();
}

} // namespace

Task open_main_window(AppState& state) {
    if (state.main_window) return Task::raise_window(*state.main_window);

    const toolkit::WindowId window = toolkit::next_window_id();
    const toolkit::WindowOptions options{
        .size = state.window_size.value_or(DEFAULT_WINDOW_SIZE),
        .min_size = MIN_WINDOW_SIZE,
        .icon = toolkit::Image::decode(WINDOW_ICON_PNG).value_or(toolkit::Image()),
    };
    state.main_window = window;
    return Task::open_window(window, options, Message::WindowOpened{window});
}

Task hide_to_tray(AppState& state) {
    const auto window = std::exchange(state.main_window, std::nullopt);
    return window ? Task::close_window(*window) : Task::none();
}

Task quit(AppState& state) {
    if (is_changing_own_files(state)) return Task::none();
    if (!state.move_control) return Task::exit();
    state.move_control->cancel = true;
    state.quit_after_move = true;
    return Task::none();
}

Task handle(AppState& state, const Message::WindowOpened& message) {
    state.main_window = message.window;
    if (std::exchange(state.show_update_complete, false)) toast_update_complete(state);
    return task_window_handle(message.window);
}

Task handle(AppState&, const Message::WindowHandleReady& message) {
    set_window_icon(message.handle);
    return Task::none();
}

Task handle(AppState& state, const Message::WindowCloseRequested&) {
    return close_main_window(state);
}

Task handle(AppState& state, const Message::WindowClosed& message) {
    if (state.main_window == message.window) state.main_window.reset();
    return Task::none();
}

Task handle(AppState& state, const Message::WindowFocusChanged& message) {
    state.window_focused = message.focused;
    state.last_frame = state.anim_clock;
    return Task::none();
}

Task handle(AppState& state, const Message::TitleBarDragged&) {
    return act_on_main_window(state, Task::drag_window);
}

Task handle(AppState& state, const Message::MinimizePressed&) {
    return act_on_main_window(state, Task::minimize_window);
}

Task handle(AppState& state, const Message::MaximizePressed&) {
    return act_on_main_window(state, Task::toggle_maximize);
}

Task handle(AppState& state, const Message::ClosePressed&) {
    return close_main_window(state);
}

} // namespace torvyn
