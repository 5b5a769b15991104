/*
 * Draws the sign-in card with the title bar above it. view_sign_in picks one of two size tables by
 * the window's height and hands it to view_form, which stacks the mark, the fields, the checkbox,
 * the error, the buttons and the links. Input goes out as messages and comes back through
 * AppState, so the fields always show email_input and password_input as the state holds them.
 * While a sign-in or a session restore is in progress, both buttons are disabled.
 */
#include "views/sign_in.h"

#include <fmt/format.h>

#include "base/text.h"
#include "views/flows.h"
#include "views/title_bar.h"

namespace torvyn {
namespace {

// A window of exactly this height still gets NORMAL; 719 gets COMPACT.
constexpr float COMPACT_BELOW_HEIGHT = 720;

// The tables below fill these fields by position, so a field that is moved or inserted here must
// be moved in both of them too.
struct FormSizes {
    float mark;
    float after_mark;
    float title;
    float after_title;
    float after_subtitle;
    float after_email;
    float after_password;
    float before_button;
    float before_links;
    float card_padding;
};

constexpr FormSizes NORMAL{32, 28, 30, 8, 12, 16, 12, 20, 16, 48};
// The seven gaps add up to 72 here and to 112 in NORMAL, which saves 40 besides the smaller mark,
// title and card padding.
constexpr FormSizes COMPACT{26, 12, 26, 6, 10, 10, 10, 12, 12, 24};

std::string choose_subtitle(const AppState& state) {
    if (!state.registration_hint) return fmt::format("Your {} account", state.brand.studio_name);
    return "Finish registration and verify your email in the browser. Then sign in here.";
}

// Restoring is tested first, so its label wins when both flags are set.
std::string choose_submit_label(const AppState& state) {
    if (state.restoring_session) return "Restoring session";
    return state.signing_in ? "Signing in" : "Sign in";
}

// Sets the text size and the submit message for both fields, replacing whatever the caller put
// there. Submitting from a field sends the same message as the Sign in button.
Element view_field(const PaletteColors& colors, std::string label, TextInputOptions input) {
    input.size = 15;
    input.on_submit = Message::SignInSubmitted{};
    return column({.spacing = 8}, {
        text(std::move(label), sans_medium(12, colors.text_dim)),
        view_text_field(colors, std::move(input)),
    });
}

Element view_email_field(const AppState& state, const PaletteColors& colors) {
    return view_field(colors, "Email", {
        .value = state.email_input,
        .placeholder = "you@example.com",
        .on_input = on_email_input,
    });
}

Element view_password_field(const AppState& state, const PaletteColors& colors) {
    return view_field(colors, "Password", {
        .value = state.password_input,
        .placeholder = "Password",
        .masked = true,
        .on_input = on_password_input,
    });
}

// The space above the error belongs to this element, so the form has no stray gap when there is no
// error.
Element view_error(const AppState& state, const PaletteColors& colors) {
    if (!state.sign_in_error) return {};
    return padded({.top = 8}, view_error_line(colors, *state.sign_in_error));
}

Element view_buttons(const AppState& state, const PaletteColors& colors) {
    const bool idle = !state.signing_in && !state.restoring_session;
    // The email is trimmed for this test, so one made of spaces counts as empty. The password is
    // taken as typed, since spaces can be part of it.
    const bool filled = !trim(state.email_input).empty() && !state.password_input.empty();
    return column({.spacing = 10}, {
        view_button(colors, ButtonKind::Primary, choose_submit_label(state),
                    only_if(idle && filled, Message::SignInSubmitted{}), {.width = FILL}),
        view_button(colors, ButtonKind::Secondary, "Create account in browser",
                    only_if(idle, Message::LinkOpened{"join"}), {.width = FILL}),
    });
}

// The message carries a key such as "reset" or "account", not an address, so whoever handles
// LinkOpened must know each key used here.
Element view_link_button(const PaletteColors& colors, std::string label, std::string key) {
    const Message::LinkOpened open{std::move(key)};
    return button({.style = link_text_style(colors), .on_press = open},
        text(std::move(label), sans_medium(13)));
}

Element view_form(const AppState& state, const PaletteColors& colors, const FormSizes& sizes) {
    const bool stay = state.stay_signed_in_input;
    return column({.width = 328}, {
        view_studio_mark(sizes.mark),
        gap(sizes.after_mark),
        text("Sign in", sans_medium(sizes.title, colors.text)),
        gap(sizes.after_title),
        view_body_text(colors, choose_subtitle(state)),
        gap(sizes.after_subtitle),
        view_email_field(state, colors),
        gap(sizes.after_email),
        view_password_field(state, colors),
        gap(sizes.after_password),
        view_checkbox(colors, stay, "Stay signed in", Message::StaySignedInToggled{!stay}),
        view_error(state, colors),
        gap(sizes.before_button),
        view_buttons(state, colors),
        gap(sizes.before_links),
        row({
            view_link_button(colors, "Forgot password", "reset"),
            filler(),
            view_link_button(colors, "Manage account", "account"),
        }),
    });
}

} // namespace

Element view_sign_in(const AppState& state, const PaletteColors& colors, Size room) {
    const FormSizes& sizes = room.height < COMPACT_BELOW_HEIGHT ? COMPACT : NORMAL;
    const Element card = view_form_card(colors, 0.94F, Padding::symmetric(sizes.card_padding, 44),
        view_form(state, colors, sizes));

    // The title bar comes after the card in the stack, and the card's top margin of 72 keeps it
    // below the bar's height of 56.
    return stack({
        placed(Align::Start, Align::Start, {.top = 72, .bottom = 24, .left = 24}, card),
        view_title_bar(colors, "", true),
    });
}

} // namespace torvyn
