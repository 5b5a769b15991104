/*
 * Asks where to install the selected game and shows whether the drive has room for it. The release
 * size from the latest manifest feeds both the banner subtitle and the drive bar, while the folder
 * and the shortcut choices are read from the state. view_install_dialog rebuilds the dialog for
 * the size of the window, and the shared banner dialog supplies the frame and "Cancel".
 */
#include <fmt/format.h>

#include "downloader/install_folder.h"
#include "views/drive_space.h"
#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"
#include "views/primary_action.h"

namespace torvyn {
namespace {

constexpr float TALL_BANNER_FROM_HEIGHT = 700;

// Zero stands for an unknown size here, as it does when there is no manifest.
std::uint64_t get_needed_bytes(const AppState& state) {
    return state.latest_manifest ? state.latest_manifest->total_size : 0;
}

std::string describe_release(const AppState& state) {
    const std::uint64_t needed = get_needed_bytes(state);
    // A size other than zero can only come from a manifest, so this check also guards the
    // dereference of latest_manifest below.
    if (needed == 0) return {};
    return fmt::format("{}  /  {}", to_upper(state.latest_manifest->version), format_bytes(needed));
}

Element view_options(const AppState& state, const PaletteColors& colors) {
    const Path parent = install_dialog_parent(state);
    // The field shows the folder with the game's own directory appended, while the drive bar is
    // given the parent.
    const Path folder = append_game_folder(parent, state.selected_game.folder);
    const DriveSpaceBar drive =
        view_drive_space_bar(colors, parent, state.drive_space, get_needed_bytes(state));

    return column({.spacing = 8}, {
        gap(14),
        view_caption(colors, "Location"),
        view_folder_field(colors, folder, Message::BrowseInstallFolderPressed{}),
        gap(12),
        drive.bar,
        drive.labels,
        gap(8),
        view_checkbox(colors, state.install_desktop_shortcut, "Desktop shortcut",
                      Message::InstallDesktopShortcutToggled{}),
        view_checkbox(colors, state.install_start_menu_shortcut, "Start menu shortcut",
                      Message::InstallStartMenuShortcutToggled{}),
    });
}

Element view_dialog(const AppState& state, const PaletteColors& colors, float window_height) {
    const GameAction install{"INSTALL", icon_download, Message::InstallConfirmed{}};
    // A window 700 high gets the 184 banner, and one of 699 gets the 104 banner, which leaves more
    // room for the options.
    return view_banner_dialog(colors, {
        .banner = {
            .height = window_height >= TALL_BANNER_FROM_HEIGHT ? 184.0F : 104.0F,
            .corners = CutCorners::TopLeftAndBottomRight,
            .subtitle = describe_release(state),
        },
        .title = fmt::format("Install {}", state.selected_game.title),
        .body = "Pre-alpha build. Updates arrive as small delta patches.",
        .details = view_options(state, colors),
        .confirm = view_action_button(state, colors, install, {SHRINK, 44, 18}),
    });
}

} // namespace

Element view_install_dialog(const AppState& state, const PaletteColors& colors, float offset) {
    // `state` is captured by reference and must outlive the callback; the palette and offset are
    // copied.
    return responsive([&state, colors, offset](Size window) {
        return center_dialog(offset, view_dialog(state, colors, window.height));
    });
}

} // namespace torvyn
