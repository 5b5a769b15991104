/*
 * Draws the uninstaller inside a flow card, as a question, a running view, a result or an error.
 * view_phase chooses by uninstall_state.phase, and the buttons send messages, so this code removes
 * nothing itself. Leaving the screen uses LeaveSetupPressed, the message that the setup screen
 * sends as well, so a change to its handling affects both.
 */
#include "views/uninstaller_screen.h"

#include <fmt/format.h>

#include "platform/folders.h"
#include "views/flows.h"

namespace torvyn {
namespace {

using enum ButtonKind;

// The uninstaller reports no progress.
constexpr float SHOWN_PROGRESS = 0.6F;

Element view_question(const AppState& state, const PaletteColors& colors) {
    return column({
        view_flow_title(colors, fmt::format("Uninstall {}", state.brand.client_name)),
        gap(8),
        view_body_text(colors, "Removes the client, its shortcuts and its entry in Installed apps. "
                               "Installed games stay on disk and can be added again later."),
        gap(20),
        view_checkbox(colors, state.uninstall_remove_data,
                      "Also remove client settings and the sign-in",
                      Message::RemoveClientDataToggled{}),
        view_actions_row({
            view_button(colors, Secondary, "Cancel", Message::LeaveSetupPressed{}),
            view_button(colors, Danger, "Uninstall", Message::UninstallClientPressed{}),
        }),
    });
}

// The bar stands still at the fixed share, and there is no button to cancel with.
Element view_running(const AppState& state, const PaletteColors& colors) {
    return column({.spacing = 20}, {
        view_flow_title(colors, fmt::format("Removing {}", state.brand.client_name)),
        view_flow_progress(colors, SHOWN_PROGRESS),
    });
}

// When a game is still installed, the text names the selected game and its folder, so the user
// knows where the files were left. Otherwise it confirms what was removed.
std::string describe_outcome(const AppState& state) {
    if (!state.installed) return "Shortcuts and the Installed apps entry are gone";
    return fmt::format("{} is still in {}", state.selected_game.title,
                       format_display_path(selected_install_dir(state)));
}

Element view_done(const AppState& state, const PaletteColors& colors) {
    return column({
        view_success_header(colors, fmt::format("{} is removed", state.brand.client_name),
                            describe_outcome(state)),
        view_actions_row({view_button(colors, Primary, "Close", Message::LeaveSetupPressed{})}),
    });
}

// Unlike the failed setup, this view offers no second try; Close is its one button.
Element view_failed(const AppState& state, const PaletteColors& colors) {
    return column({
        view_flow_title(colors, "Uninstall stopped"),
        gap(12),
        view_error_line(colors, state.uninstall_state.error),
        view_actions_row({view_button(colors, Secondary, "Close", Message::LeaveSetupPressed{})}),
    });
}

Element view_phase(const AppState& state, const PaletteColors& colors) {
    switch (state.uninstall_state.phase) {
        case RunState::None: return view_question(state, colors);
        case RunState::Running: return view_running(state, colors);
        case RunState::Done: return view_done(state, colors);
        case RunState::Failed: return view_failed(state, colors);
    }
    // A phase that matches no case leaves the card's body empty.
    return {};
}

} // namespace

Element view_uninstaller_screen(const AppState& state, const PaletteColors& colors) {
    // Closing is blocked while the removal runs and possible in the other phases.
    const bool closable = state.uninstall_state.phase != RunState::Running;
    return view_flow_card(state, colors, state.brand.client_name, closable,
                          view_phase(state, colors));
}

} // namespace torvyn
