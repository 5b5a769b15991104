/*
 * Draws the shell's title bar: a drag area, the friends, notifications and account buttons, a
 * divider and the window buttons. The three middle buttons share view_top_bar_button, which takes
 * its look and message from a TopBarButton. Friends and notifications toggle an overlay and look
 * selected while state.overlay names it. Counts and the unread mark are worked out from AppState
 * on each draw.
 */
#include "views/top_bar.h"

#include <algorithm>

#include "views/title_bar.h"

namespace torvyn {
namespace {

// Keeps a long name from pushing the window's buttons out of the smallest window.
constexpr float MAX_NAME_WIDTH = 220;

// The selected style sets no hover colors, so those fields keep their defaults; the other style
// gives its own fill and border for hovering.
CutPanelStyle top_bar_button_style(const PaletteColors& colors, bool selected) {
    if (selected) return {.fill = colors.ink_800, .border = colors.text.faded(0.32F)};
    return {
        .fill = colors.ink_950.faded(0.55F),
        .border = colors.text.faded(0.1F),
        .hover_fill = colors.ink_800.faded(0.85F),
        .hover_border = colors.text.faded(0.18F),
    };
}

// Fields left out keep these defaults, so a button is unselected and of normal width unless its
// builder says otherwise.
struct TopBarButton {
    bool selected = false;
    bool narrow = false;
    Envelope on_press;
};

Element view_top_bar_button(const PaletteColors& colors, const TopBarButton& look,
                            Elements content) {
    const Padding padding = Padding::symmetric(0, look.narrow ? 9 : 12);
    return button({.on_press = look.on_press},
        view_cut_panel(corner_cut(6), top_bar_button_style(colors, look.selected),
            row({.spacing = 8, .padding = padding, .height = 36, .align = Align::Center},
                std::move(content))));
}

// Draws nothing for zero, so the friends button has no empty badge.
Element view_request_count(const PaletteColors& colors, std::size_t count) {
    if (count == 0) return {};
    return container({.padding = Padding::symmetric(2, 6), .style = {colors.mark}},
        text(std::to_string(count), sans_medium(12, colors.ink_950)));
}

Element view_friends_button(const AppState& state, const PaletteColors& colors) {
    const bool open = state.overlay == Overlay::Friends;
    const Color ink = open ? colors.text : colors.text_muted;
    const std::size_t requests = state.incoming_requests.size();
    // The number and the square on the button stand for friends online, while the badge stands for
    // incoming requests. With 3 online and 2 requests it reads 3, a square in the ok color, then
    // 2.
    const std::size_t online = count_online_friends(state);
    const Message::OverlayToggled toggle{Overlay::Friends};

    return view_top_bar_button(colors, {.selected = open, .on_press = toggle}, {
        view_icon(ICON_USERS, 18, requests > 0 ? colors.mark : ink),
        text(std::to_string(online), mono(12, ink)),
        view_color_square(online > 0 ? colors.ok : colors.text_dim, 6),
        view_request_count(colors, requests),
    });
}

Element view_notifications_button(const AppState& state, const PaletteColors& colors) {
    const TopBarButton look{
        .selected = state.overlay == Overlay::Notifications,
        .narrow = true,
        .on_press = Message::OverlayToggled{Overlay::Notifications},
    };
    // One unread notification is enough to show the square, and an empty list shows none.
    const bool unread = std::ranges::any_of(state.notifications, &Notification::unread);

    // The stack lays the square over the icon. Moved by 14 and 6 wide, it ends at 20, so it
    // reaches 2 past the icon's width of 18 without making the button wider by a separate item.
    return view_top_bar_button(colors, look, {
        stack({
            view_icon(ICON_BELL, 18, look.selected ? colors.text : colors.text_muted),
            unread ? translate({.x = 14}, view_color_square(colors.mark, 6)) : Element{},
        }),
    });
}

// This button opens the Account section of the settings instead of toggling an overlay, so it is
// never drawn as selected. Without a profile it shows "Guest", and the avatar is made from that
// name too.
Element view_account_button(const AppState& state, const PaletteColors& colors) {
    const std::string name = state.profile ? state.profile->name : "Guest";
    const TopBarButton look{.on_press = Message::SettingsSectionSelected{SettingsSection::Account}};

    return view_top_bar_button(colors, look, {
        view_initial_avatar(colors, name, 26),
        container({.max_width = MAX_NAME_WIDTH},
            text(name, sans_medium(13, colors.text_muted).lines(1))),
    });
}

} // namespace

Element view_top_bar(const AppState& state) {
    const PaletteColors& colors = state.palette.colors;
    // The empty drag area comes first and takes the width that is left, which pushes the rest to
    // the right. The window buttons sit in a row of their own so that the spacing of 8 does not
    // come between them.
    return row({.spacing = 8, .height = TITLE_BAR_HEIGHT, .align = Align::Center}, {
        view_drag_area(),
        view_friends_button(state, colors),
        view_notifications_button(state, colors),
        view_account_button(state, colors),
        padded({.right = 4, .left = 8}, block({1, 20}, colors.text.faded(0.18F))),
        row({
            view_window_button(colors, WindowButton::Minimize),
            view_window_button(colors, WindowButton::Maximize),
            view_window_button(colors, WindowButton::Close),
        }),
    });
}

} // namespace torvyn
