/*
 * Asks for confirmation before an uninstall, naming the space it frees and the folder concerned;
 * the work itself starts from the UninstallConfirmed message.
 */
#include <fmt/format.h>

#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"

namespace torvyn {

Element view_uninstall_dialog(const AppState& state, const PaletteColors& colors, float offset) {
    // A size of zero counts as unknown, and the sentence then reads "Removes the game from this
    // folder."
    const bool sized = state.installed && state.installed_size > 0;
    const std::string body = fmt::format(
        "Removes {} from this folder. Your account, progress and cosmetics stay on the server.",
        sized ? format_bytes(state.installed_size) : "the game");

    return center_dialog(offset, view_banner_dialog(colors, {
        .banner = {.height = 120, .art_opacity = 0.55F},
        .title = fmt::format("Uninstall {}", state.selected_game.title),
        .body = body,
        .details = view_path_label(colors, selected_install_dir(state)),
        .confirm = view_button(colors, ButtonKind::Danger, "Uninstall",
                               Message::UninstallConfirmed{}, {.icon = icon_trash}),
    }));
}

} // namespace torvyn
