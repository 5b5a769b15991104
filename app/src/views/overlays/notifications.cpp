/*
 * Lists the notifications in the order the state holds them, inside the shared overlay card, with
 * a "Clear" button in its header. When there are none, a placeholder row takes their place.
 */
#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"

namespace torvyn {
namespace {

// A read notice still gets its square, in a default Color instead of the mark colour, so its text
// stays in line with that of unread ones.
Element view_notification(const PaletteColors& colors, const Notification& notice) {
    return column({
        row({.spacing = 12, .padding = Padding::symmetric(14, 0)}, {
            padded({.top = 6}, view_color_square(notice.unread ? colors.mark : Color{}, 6)),
            column({.spacing = 4, .width = FILL}, {
                text(notice.title, sans_medium(14, colors.text)),
                text(notice.body, sans(13, colors.text_muted).leading(1.45F)),
            }),
            text(format_age(notice.at), mono(11, colors.text_dim)),
        }),
        view_divider(colors.text.faded(0.1F)),
    });
}

} // namespace

Element view_notifications_panel(const AppState& state, const PaletteColors& colors, float offset) {
    // One flag decides both the button and the placeholder: with an empty list, "Clear" has no
    // message to send and "Nothing new" is shown.
    const bool any = !state.notifications.empty();
    const PanelHeader header{
        .title = "Notifications",
        .action = view_button(colors, ButtonKind::Ghost, "Clear",
                              only_if(any, Message::NotificationsCleared{}), {.height = 36}),
    };
    Elements rows;
    for (const Notification& notice : state.notifications) {
        rows.push_back(view_notification(colors, notice));
    }
    if (!any) rows.push_back(view_empty_list(colors, "Nothing new", 56));
    return view_overlay_panel(colors, header, std::move(rows), offset);
}

} // namespace torvyn
