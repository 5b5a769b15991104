#pragma once

#include "views/common.h"

namespace torvyn {

// Each overlay without the dimmed window behind it. Each is `offset` away from its place while it
// slides in or out.
Element view_friends_panel(const AppState& state, const PaletteColors& colors, float offset);
Element view_notifications_panel(const AppState& state, const PaletteColors& colors, float offset);
Element view_patch_notes(const AppState& state, const PaletteColors& colors, float offset);
Element view_install_dialog(const AppState& state, const PaletteColors& colors, float offset);
Element view_uninstall_dialog(const AppState& state, const PaletteColors& colors, float offset);
Element view_media_gallery(const AppState& state, const PaletteColors& colors, float offset);
Element view_system_requirements(const PaletteColors& colors, float offset);

} // namespace torvyn
