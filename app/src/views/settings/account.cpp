/*
 * Builds the Account section: a card that says who is signed in, followed by the two ways to sign
 * out. Nothing is changed here, since the buttons send messages and the card is drawn from
 * `state.profile`.
 */
#include "views/settings/parts.h"
#include "views/settings/sections.h"

namespace torvyn {
namespace {

using enum ButtonKind;

Element view_profile_card(const AppState& state, const PaletteColors& colors) {
    // A missing profile is replaced by a guest, so the lines below need no test for it. The e-mail
    // is optional even in a real profile and falls back to an empty line.
    const Profile profile = state.profile.value_or(Profile{.name = "Guest"});
    return row({.spacing = 16, .padding = Padding::symmetric(12, 0), .align = Align::Center}, {
        view_initial_avatar(colors, profile.name, 44),
        column({.spacing = 4, .width = FILL}, {
            row({.spacing = 10, .align = Align::Center}, {
                text(profile.name, sans_medium(14, colors.text).lines(1)),
                text(profile.tag, mono(12, colors.text_dim).lines(1)),
            }),
            text(profile.email.value_or(""), sans(13, colors.text_dim).lines(1)),
        }),
        view_settings_button(colors, Secondary, "Manage account", Message::LinkOpened{"account"},
                             icon_external_link),
    });
}

} // namespace

Elements view_account_settings(const AppState& state, const PaletteColors& colors) {
    // The label serves twice, as the name of the row and as the text of its button, so the two
    // cannot drift apart. The kind sets the harsher choice, which ends every session, apart from
    // the local one.
    const auto way_out = [&](ButtonKind kind, const char* label, const char* caption,
                             Envelope on_press) {
        return view_settings_row(view_settings_label(colors, label, caption), {
            view_settings_button(colors, kind, label, std::move(on_press)),
        });
    };
    return {
        view_settings_group(colors, "Account", {
            view_profile_card(state, colors),
            way_out(Secondary, "Sign out", "On this device", Message::SignOutPressed{}),
            way_out(Danger, "Sign out everywhere", "Ends every session on every device",
                    Message::SignOutEverywherePressed{}),
        }),
    };
}

} // namespace torvyn
