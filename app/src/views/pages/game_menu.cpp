/*
 * Builds the actions menu that floats over the Game page, from the fade in the state down to the
 * single entries. The entries depend on whether the game is installed, whether it can be verified,
 * and whether the page is too narrow for the side cards. Each entry sends a message when pressed.
 */
#include "views/pages/game_menu.h"

namespace torvyn {
namespace {

// Where the button that opens it stands.
constexpr float MENU_LEFT = 308;

Element view_game_action_button(const PaletteColors& colors, IconBuilder icon, std::string label,
                                Envelope on_press, Color ink = BONE) {
    const ButtonOptions entry{
        .padding = Padding::symmetric(0, 14),
        .width = FILL,
        .height = 40,
        .style = {.hover_background = colors.fixed(BONE, 0.08F)},
        .on_press = std::move(on_press),
    };
    return button(entry, row({.spacing = 12, .align = Align::Center}, {
        icon(16, colors.fixed(ink)),
        text(std::move(label), barlow(14, colors.fixed(ink))),
    }));
}

Element view_entries(const AppState& state, const PaletteColors& colors, float page_width) {
    using Open = Message::OverlayToggled;
    // An entry that does not apply becomes an empty element, which keeps the list below readable
    // as one table of conditions.
    const auto entry = [&](bool shown, IconBuilder icon, std::string label, Envelope on_press) {
        if (!shown) return Element{};
        return view_game_action_button(colors, icon, std::move(label), std::move(on_press));
    };
    const bool installed = state.installed.has_value();
    const Element uninstall = column({
        padded(Padding::symmetric(6, 0), view_divider(colors.fixed(BONE, 0.13F))),
        view_game_action_button(colors, icon_trash, "Uninstall", Open{Overlay::UninstallGame},
                                PALE_RED),
    });

    // The width tests are the exact opposite of those for the side cards, so patch notes and media
    // are offered in one place at a time.
    return column({.width = 240}, {
        entry(can_verify(state), icon_shield_check, "Verify files", Message::VerifyPressed{}),
        entry(installed, icon_folder, "Open install folder", Message::OpenInstallFolderPressed{}),
        entry(true, icon_chip, "System requirements", Open{Overlay::SystemRequirements}),
        entry(page_width < PATCH_NOTES_CARD_FROM_WIDTH, icon_document, "Patch notes",
              Open{Overlay::PatchNotes}),
        entry(page_width < MEDIA_CARD_FROM_WIDTH, icon_image, "Media", Open{Overlay::MediaGallery}),
        installed ? uninstall : Element{},
    });
}

} // namespace

Element view_game_menu(const AppState& state, const PaletteColors& colors, float page_width) {
    // The fade decides, not the open flag, so the menu is still drawn while it fades out after
    // closing.
    if (!fade_visible(state.actions_menu_fade, state.anim_clock)) return {};

    const float visibility = fade_value(state.actions_menu_fade, state.anim_clock);
    const PaletteColors faded = fade_palette(colors, visibility);
    const CutPanelStyle style{faded.fixed(Color::rgb(0x161413), 0.96F), faded.fixed(BONE, 0.34F)};
    // The transfer line lifts the button row, so the menu starts 68 higher while a transfer
    // exists, paused or not. The slide lowers it by an amount that depends on the visibility.
    const float bottom = (state.transfer ? 184.0F : 116.0F) - measure_slide(state, visibility);

    return placed(Align::Start, Align::End, {.bottom = bottom, .left = MENU_LEFT},
        opaque(view_cut_panel(double_cut(10), style, Padding::all(6),
            view_entries(state, faded, page_width))));
}

} // namespace torvyn
