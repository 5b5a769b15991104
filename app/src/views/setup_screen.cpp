/*
 * Draws the installer from the setup fields of AppState, inside one flow card. view_phase picks
 * the form, the running view, the result or the error by setup_state.phase. State is const here:
 * buttons and checkboxes send messages, and their effect shows when the screen is drawn again from
 * the changed state. The running view takes its message and step from setup_progress, but its
 * percentage from smoothed_setup_percent.
 */
#include "views/setup_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "views/drive_space.h"
#include "views/flows.h"

namespace torvyn {
namespace {

using enum ButtonKind;

// The order matters, because view_steps gets report.step together with this list. Moving or adding
// an entry needs matching step numbers in SetupProgress.
constexpr std::string_view SETUP_STEPS[] = {
    "Prepare the folder",
    "Copy the client",
    "Create shortcuts",
    "Add to Installed apps",
};

// view_drive_space_bar gets the free space that setup needs and returns the bar and its labels as
// two elements, so the column can put a gap between them.
Element view_location(const AppState& state, const PaletteColors& colors) {
    const DriveSpaceBar drive =
        view_drive_space_bar(colors, state.setup_folder, state.drive_space, SETUP_MIN_FREE_BYTES);
    return column({
        view_caption(colors, "Location"),
        gap(8),
        view_folder_field(colors, state.setup_folder, Message::BrowseSetupFolderPressed{}),
        gap(20),
        drive.bar,
        gap(10),
        drive.labels,
    });
}

Element view_form(const AppState& state, const PaletteColors& colors) {
    return column({
        view_flow_title(colors, fmt::format("Install {}", state.brand.client_name)),
        gap(8),
        view_body_text(colors, state.brand.tagline),
        gap(28),
        view_location(state, colors),
        gap(12),
        view_checkbox(colors, state.setup_desktop_shortcut, "Desktop shortcut",
                      Message::SetupDesktopShortcutToggled{}),
        view_checkbox(colors, state.setup_start_menu_shortcut, "Start menu shortcut",
                      Message::SetupStartMenuShortcutToggled{}),
        view_checkbox(colors, state.setup_launch_on_startup, "Launch when Windows starts",
                      Message::SetupLaunchOnStartupToggled{}),
        view_actions_row({
            view_button(colors, Ghost, "Cancel", Message::LeaveSetupPressed{}),
            view_button(colors, Primary, "Install", Message::SetupInstallPressed{}),
        }),
    });
}

Element view_running(const AppState& state, const PaletteColors& colors) {
    // While get() has no report to give, the line reads "Preparing". setup_progress must be set
    // before the phase becomes Running, since it is dereferenced here.
    const SetupProgress report = state.setup_progress->get().value_or(SetupProgress{"Preparing"});
    // Keeps an overshooting value in range: 100.4 is shown as 100 and -0.2 as 0.
    const double percent = std::clamp(state.smoothed_setup_percent, 0.0, 100.0);
    return column({
        view_flow_title(colors, fmt::format("Installing {}", state.brand.client_name)),
        gap(10),
        text(report.message, mono(12, colors.text_muted)),
        gap(20),
        view_progress_row(colors, percent, fmt::format("{}.exe", state.brand.exe_name)),
        gap(28),
        view_steps(colors, SETUP_STEPS, report.step),
    });
}

Element view_done(const AppState& state, const PaletteColors& colors) {
    const std::string& client = state.brand.client_name;
    return column({
        view_success_header(colors, fmt::format("{} is ready", client),
                            "Shortcuts are on the desktop and in the Start menu"),
        view_actions_row({
            view_button(colors, Ghost, "Close", Message::LeaveSetupPressed{}),
            view_button(colors, Primary, fmt::format("Launch {}", client),
                        Message::SetupFinishPressed{}),
        }),
    });
}

// Try again sends the same message as Install on the form, so SetupInstallPressed arrives from
// both the None and the Failed phase.
Element view_failed(const AppState& state, const PaletteColors& colors) {
    return column({
        view_flow_title(colors, "Setup stopped"),
        gap(12),
        view_error_line(colors, state.setup_state.error),
        view_actions_row({
            view_button(colors, Ghost, "Close", Message::LeaveSetupPressed{}),
            view_button(colors, Primary, "Try again", Message::SetupInstallPressed{}),
        }),
    });
}

Element view_phase(const AppState& state, const PaletteColors& colors) {
    switch (state.setup_state.phase) {
        case RunState::None: return view_form(state, colors);
        case RunState::Running: return view_running(state, colors);
        case RunState::Done: return view_done(state, colors);
        case RunState::Failed: return view_failed(state, colors);
    }
    // Reached when the phase matches none of the cases; the card then has an empty body.
    return {};
}

} // namespace

Element view_setup_screen(const AppState& state, const PaletteColors& colors) {
    const std::string title = fmt::format("{} setup", state.brand.client_name);
    // The card cannot be closed while setup runs, but it can from the form, the result and the
    // error.
    const bool closable = state.setup_state.phase != RunState::Running;
    return view_flow_card(state, colors, title, closable, view_phase(state, colors));
}

} // namespace torvyn
