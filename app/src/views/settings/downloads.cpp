/*
 * Builds the Downloads section: switches for updates and pausing, the speed limit, and the game's
 * folder and launch options. The text fields show the input strings kept in the state and report
 * typing through callbacks, so unfinished text lives in the state and survives a rebuild of the
 * page. The folder row changes its controls while a move is running.
 */
#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "views/settings/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

using enum ButtonKind;

// Size and padding are set here over whatever the caller gave, so that the fields on this page
// look alike. Callers choose the rest, such as width and callback.
Element view_input(const PaletteColors& colors, TextInputOptions input) {
    input.size = 14;
    input.padding = Padding::all(10);
    return view_text_field(colors, std::move(input));
}

Element view_speed_limit_row(const AppState& state, const PaletteColors& colors) {
    // The field shows the typed text, not a number from the settings, and stays in place when the
    // limit is off. The switch sends the opposite of the current value.
    const bool limited = state.settings.limit_download;
    return view_settings_row(view_settings_label(colors, "Limit download speed", "In MB/s"), {
        view_input(colors, {
            .value = state.speed_limit_input,
            .placeholder = "40",
            .width = 96,
            .on_input = on_speed_limit_input,
        }),
        view_toggle_switch(colors, limited, Message::LimitDownloadToggled{!limited}),
    });
}

std::string describe_move(const MoveControl& move) {
    // The largest count that can be multiplied by 100 without wrapping around in 64 bits. The
    // count is held to it before the multiplication, since a check afterwards would come too late.
    constexpr std::uint64_t most_bytes = std::numeric_limits<std::uint64_t>::max() / 100;
    // Read once, so that the test for zero and the division use the same value. A total of zero
    // gives a text without a percentage. With 512 of 2048 bytes copied, 51200 / 2048 gives 25%.
    const std::uint64_t total = move.total;
    if (total == 0) return "Moving";
    return fmt::format("Moving {}%", std::min(move.copied.load(), most_bytes) * 100 / total);
}

Elements view_folder_controls(const AppState& state, const PaletteColors& colors) {
    // While a move is under way its progress and a cancel button take the place of "Change", so
    // this row does not offer a second move on top of the first.
    if (state.move_control) {
        return {
            text(describe_move(*state.move_control), mono(13, colors.text_dim)),
            view_settings_button(colors, Secondary, "Cancel", Message::CancelMovePressed{}),
        };
    }
    return {
        view_settings_button(colors, Secondary, "Change", Message::BrowseInstallFolderPressed{},
                             icon_folder),
    };
}

Element view_install_folder_row(const AppState& state, const PaletteColors& colors) {
    const Element folder = view_path_label(colors, selected_install_dir(state));
    return view_settings_row(view_settings_label(colors, "Install folder", folder),
        view_folder_controls(state, colors));
}

Element view_launch_options_row(const AppState& state, const PaletteColors& colors) {
    const Element label =
        view_settings_label(colors, "Launch options", "Passed to the game when it starts");
    return view_settings_row(label, {
        view_input(colors, {
            .value = state.launch_args_input,
            .placeholder = "-windowed",
            .width = 220,
            .on_input = on_launch_arguments_input,
        }),
        view_settings_button(colors, Secondary, "Save", Message::LaunchArgumentsSaved{}),
    });
}

} // namespace

Elements view_download_settings(const AppState& state, const PaletteColors& colors) {
    return {
        view_settings_group(colors, "Downloads", {
            view_switch_row<Message::AutomaticUpdatesToggled>(
                colors, "Update games automatically", state.settings.automatic_updates),
            view_switch_row<Message::PauseWhilePlayingToggled>(
                colors, "Pause while a game runs", state.settings.pause_while_playing),
            view_speed_limit_row(state, colors),
        }),
        view_settings_group(colors, "KESTRUNE", {
            view_install_folder_row(state, colors),
            view_launch_options_row(state, colors),
        }),
    };
}

} // namespace torvyn
