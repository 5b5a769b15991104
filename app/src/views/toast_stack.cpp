/*
 * Draws the current toasts as a column of cards that fade and slide in and out. measure_visibility
 * turns a toast's age into one factor, and view_toast uses it for both the palette and the offset,
 * so the two stay in step. Expired toasts are not removed here; a press sends ToastDismissed with
 * the toast's id.
 */
#include "views/toast_stack.h"

namespace torvyn {
namespace {

constexpr std::chrono::milliseconds TOAST_ENTER{290};
constexpr std::chrono::milliseconds TOAST_EXIT{190};

float measure_visibility(const AppState& state, const Toast& toast) {
    const auto enter = scale_motion(TOAST_ENTER, is_motion_reduced(state));
    const auto exit = scale_motion(TOAST_EXIT, is_motion_reduced(state));
    // The exit is counted back from the end of the lifetime, so the toast is fully gone just as it
    // expires. With unscaled motion it begins 190 ms before that.
    const Instant leaves = toast.created + TOAST_LIFETIME - exit;
    // The two factors are multiplied, so an exit progress of 0.25 leaves 0.75 of the eased
    // entrance.
    return ease(measure_progress(toast.created, state.anim_clock, enter)) *
           (1 - measure_progress(leaves, state.anim_clock, exit));
}

Color choose_kind_color(const PaletteColors& colors, ToastKind kind) {
    switch (kind) {
        case ToastKind::Info: return colors.text_muted;
        case ToastKind::Success: return colors.ok;
        case ToastKind::Error: return colors.danger;
    }
    return {};
}

Element view_toast_card(const PaletteColors& colors, const Toast& toast) {
    const Element square = view_color_square(choose_kind_color(colors, toast.kind), 6);
    const TextStyle body_style = sans(13, colors.text_muted).leading(1.4F);

    return view_cut_panel(corner_cut(10), {colors.ink_800, colors.text.faded(0.18F)},
        container({.padding = Padding::symmetric(14, 16), .width = 288},
            view_bullet_line(square, 6, column({.spacing = 2}, {
                text(toast.title, sans_medium(14, colors.text)),
                toast.body.empty() ? Element{} : text(toast.body, body_style),
            }))));
}

Element view_toast(const AppState& state, const Toast& toast) {
    const float visibility = measure_visibility(state, toast);
    // The whole card is the button, so a press anywhere on it dismisses the toast.
    return translate({.y = measure_slide(state, visibility)},
        button({.on_press = Message::ToastDismissed{toast.id}},
            view_toast_card(fade_palette(state.palette.colors, visibility), toast)));
}

} // namespace

Element view_toasts(const AppState& state) {
    if (state.toasts.empty()) return {};
    Elements cards;
    for (const Toast& toast : state.toasts) cards.push_back(view_toast(state, toast));

    return placed(Align::End, Align::End, Padding::all(16),
        column({.spacing = 8}, std::move(cards)));
}

} // namespace torvyn
