#include "state/update.h"

#include "state/handlers/catalog.h"
#include "state/handlers/client_update.h"
#include "state/handlers/clocks.h"
#include "state/handlers/friends.h"
#include "state/handlers/game_folder.h"
#include "state/handlers/navigation.h"
#include "state/handlers/play.h"
#include "state/handlers/session.h"
#include "state/handlers/settings.h"
#include "state/handlers/setup.h"
#include "state/handlers/transfer.h"
#include "state/handlers/window.h"
#include "state/queries.h"
#include "state/transitions.h"

namespace torvyn {
namespace {

bool closes_actions_menu(const Message& message) {
    return message.is<Message::PageSelected, Message::OverlayToggled, Message::VerifyPressed,
                      Message::PlayPressed, Message::OpenInstallFolderPressed,
                      Message::BackdropSelected, Message::LinkOpened>();
}

bool is_game_action(const Message& message) {
    return message
        .is<Message::InstallDialogOpened, Message::InstallConfirmed, Message::InstallPressed,
            Message::VerifyPressed, Message::ResumePressed, Message::PlayPressed>();
}

Task apply_message(AppState& state, const Message& message) {
    if (closes_actions_menu(message)) state.actions_menu_open = false;

    switch (guard_game_action(state, message)) {
        case Verdict::Handle: break;
        case Verdict::Refuse: return Task::none();
        case Verdict::RefreshCatalog: return refresh_catalog(state);
        case Verdict::ShowGamePage: state.page = Page::Game; return Task::none();
    }
    return message.content.visit([&](const auto& content) { return handle(state, content); });
}

} // namespace

Task update(AppState& state, const Message& message) {
    // A frame brings its own time, and is no occasion to look at the disk.
    const bool is_frame = message.is<Message::Frame>();
    if (!is_frame) state.anim_clock = toolkit::now();
    Task task = apply_message(state, message);
    if (!is_frame) measure_drive_space(state);
    start_transitions(state);
    return task;
}

Verdict guard_game_action(const AppState& state, const Message& message) {
    if (!is_game_action(message)) return Verdict::Handle;
    if (!is_signed_in(state) || app_mode(state) == AppMode::ClientUpdate || is_game_busy(state)) {
        return Verdict::Refuse;
    }
    switch (game_status(state)) {
        case GameStatus::CheckingAccess: return Verdict::Refuse;
        case GameStatus::AccessUnconfirmed:
        case GameStatus::ComingSoon: return Verdict::RefreshCatalog;
        case GameStatus::Paused:
            return message.is<Message::ResumePressed>() ? Verdict::Handle : Verdict::Refuse;
        case GameStatus::UpdateReady:
            return message.is<Message::PlayPressed>() ? Verdict::ShowGamePage : Verdict::Handle;
        default: return Verdict::Handle;
    }
}

void measure_drive_space(AppState& state) {
    if (state.installer_mode && state.setup_state.phase == RunState::None) {
        state.drive_space = get_disk_free_space(state.setup_folder);
    } else if (state.main_window && state.overlay == Overlay::InstallDialog) {
        state.drive_space = get_disk_free_space(install_dialog_parent(state));
    }
}

} // namespace torvyn
