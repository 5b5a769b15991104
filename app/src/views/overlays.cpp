/*
 * Builds an overlay as two layers, the dimming and the body above it, both driven by one `fade`
 * from 0 to 1. The overlay is an argument of its own because it can differ from the one in the
 * state, as when it is still fading out. The body fades through its palette and slides into place
 * at the same time.
 */
#include "views/overlays.h"

#include "views/overlays/bodies.h"
#include "views/rail.h"
#include "views/title_bar.h"

namespace torvyn {
namespace {

constexpr Color DIMMING = Color::rgb(0x050506);
// At a fade of 0.75 a quarter of the way is left: 10 for a panel and 3 for a dialog.
constexpr float PANEL_SLIDE = 40;
constexpr float DIALOG_SLIDE = 12;

// Behind the panels of the top bar it is lighter, and leaves that bar and the rail at work.
Element view_dimming(const AppState& state, Overlay overlay, float fade) {
    const bool light = overlay == Overlay::Friends || overlay == Overlay::Notifications;
    const Padding margin = light ? Padding{.top = TITLE_BAR_HEIGHT, .left = RAIL_WIDTH} : Padding{};
    // The margin lies outside the mouse area, so presses on the top bar and the rail do not land
    // on a light dimming. A press closes the overlay only while it is the open one, so one that is
    // fading out cannot close its successor.
    return padded(margin,
        mouse_area({.on_press = only_if(state.overlay == overlay, Message::OverlayClosed{})},
            block({FILL, FILL}, DIMMING.with_alpha((light ? 0.22F : 0.5F) * fade))));
}

Element view_body(const AppState& state, Overlay overlay, float fade) {
    // This palette is a local copy that ends with the call, so the views below must not keep a
    // reference to it.
    const PaletteColors colors = fade_palette(state.palette.colors, fade);
    // Reduced motion removes the slide but keeps the fade.
    const float away = is_motion_reduced(state) ? 0 : 1 - fade;
    const float aside = PANEL_SLIDE * away;
    const float below = DIALOG_SLIDE * away;
    switch (overlay) {
        case Overlay::Friends: return view_friends_panel(state, colors, aside);
        case Overlay::Notifications: return view_notifications_panel(state, colors, aside);
        case Overlay::PatchNotes: return view_patch_notes(state, colors, aside);
        case Overlay::InstallDialog: return view_install_dialog(state, colors, below);
        case Overlay::UninstallGame: return view_uninstall_dialog(state, colors, below);
        case Overlay::MediaGallery: return view_media_gallery(state, colors, below);
        case Overlay::SystemRequirements: return view_system_requirements(colors, below);
    }
    return {};
}

} // namespace

Element view_overlay(const AppState& state, Overlay overlay, float fade) {
    return stack({
        view_dimming(state, overlay, fade),
        view_body(state, overlay, fade),
    });
}

} // namespace torvyn
