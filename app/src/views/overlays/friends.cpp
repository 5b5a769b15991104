/*
 * Builds the body of the friends panel from AppState alone and hands it to the shared overlay
 * card. view_friends_panel joins the section builders from top to bottom: own ID, request form,
 * status lines, incoming requests, sent requests, then the list of friends. Presses and typed text
 * leave as messages, and nothing here changes the state. A section with nothing to show returns an
 * empty Element, so the caller needs no conditions. While friend_action_busy is set, the buttons
 * that answer or cancel a request are held back through only_if.
 */
#include <fmt/format.h>

#include "views/overlays/bodies.h"
#include "views/overlays/parts.h"

namespace torvyn {
namespace {

using enum ButtonKind;

// Used for person rows and for the empty-list placeholder, so that both work from the same height.
constexpr float ROW_HEIGHT = 56;

std::string format_id(const std::string& name, const std::string& tag) {
    return fmt::format("{}#{}", name, tag);
}

// The absence of a status is what marks a friend as offline, and any detail is then dropped. A
// status "Playing" with the detail "Lobby" gives "Playing  /  Lobby"; a missing or empty detail
// gives just "Playing", without a dangling separator.
std::string describe_presence(const FriendEntry& entry) {
    if (!entry.status) return "Offline";
    const bool detailed = entry.detail && !entry.detail->empty();
    return detailed ? fmt::format("{}  /  {}", *entry.status, *entry.detail) : *entry.status;
}

Element view_own_id(const AppState& state, const PaletteColors& colors) {
    // The profile may not be there yet, and the lines below dereference it, so this return has to
    // come first.
    if (!state.profile) return {};
    const std::string id = format_id(state.profile->name, state.profile->tag);
    return row({.spacing = 8, .padding = {.bottom = 12}, .align = Align::Center}, {
        container({.max_width = 232}, text(id, sans_medium(14, colors.text).lines(1))),
        view_button(colors, Ghost, "Copy ID", Message::CopyFriendIdPressed{}, {.height = 32}),
    });
}

Element view_add_row(const AppState& state, const PaletteColors& colors) {
    // Applies the settings that both text fields share. The options come in by value, so each call
    // changes only its own copy. Submitting either field sends the same message as the icon button
    // at the end of the row; the message carries no text, because the typed values are already in
    // the state.
    const auto field = [&](TextInputOptions input) {
        input.size = 14;
        input.on_submit = Message::FriendRequestSubmitted{};
        return view_text_field(colors, std::move(input));
    };
    return row({.spacing = 8}, {
        field({
            .value = state.friend_name_input,
            .placeholder = "Name or Name#TAG",
            .on_input = on_friend_query_input,
        }),
        field({
            .value = state.friend_tag_input,
            .placeholder = "Tag",
            .width = 96,
            .on_input = on_friend_tag_input,
        }),
        view_icon_button(colors, Secondary, icon_user_plus, 44, Message::FriendRequestSubmitted{}),
    });
}

Element view_status_lines(const AppState& state, const PaletteColors& colors) {
    Elements lines;
    // An error takes the place of the busy line, so these two never show together. The failed
    // refresh below is tested on its own and can appear under either of them.
    if (state.friends_error) {
        lines.push_back(text(*state.friends_error, sans(13, colors.warn)));
    } else if (state.friend_action_busy) {
        lines.push_back(text("Updating friends...", sans(13, colors.text_muted)));
    }
    if (state.friends_failed) {
        lines.push_back(text("Could not refresh friends. Try again.", sans(13, colors.warn)));
    }
    return column(std::move(lines));
}

// Both answers carry request.player rather than the name and tag on the card. With `idle` false,
// only_if withholds both messages, so a second answer can't be sent while the first is under way.
Element view_request_card(const PaletteColors& colors, const FriendEntry& request, bool idle) {
    const CutPanelStyle style{colors.mark.faded(0.1F), colors.mark.faded(0.65F)};
    return view_cut_panel(corner_cut(10), style, Padding::all(12), column({.spacing = 12}, {
        row({.spacing = 12, .align = Align::Center}, {
            view_initial_avatar(colors, request.name, 36),
            text(format_id(request.name, request.tag), sans_medium(16, colors.text)),
        }),
        row({.spacing = 10}, {
            view_button(colors, Primary, "Accept",
                        only_if(idle, Message::AcceptFriendPressed{request.player}),
                        {.icon = icon_check, .width = FILL, .height = 36}),
            view_button(colors, Secondary, "Decline",
                        only_if(idle, Message::DeclineFriendPressed{request.player}),
                        {.width = FILL, .height = 36}),
        }),
    }));
}

Element view_incoming(const AppState& state, const PaletteColors& colors) {
    const std::size_t count = state.incoming_requests.size();
    // Returning early drops the heading and the bottom padding along with the cards, so an empty
    // section leaves no hole in the panel.
    if (count == 0) return {};

    // One request reads "FRIEND REQUEST  /  1", three read "FRIEND REQUESTS  /  3".
    const char* heading = count == 1 ? "FRIEND REQUEST" : "FRIEND REQUESTS";
    Elements rows = {text(fmt::format("{}  /  {}", heading, count), mono(12, colors.mark))};
    for (const FriendEntry& request : state.incoming_requests) {
        rows.push_back(view_request_card(colors, request, !state.friend_action_busy));
    }
    return column({.spacing = 8, .padding = {.bottom = 20}}, std::move(rows));
}

// The dot is laid over the lower right of the avatar. It starts at 28 and is 9 wide, so it ends at
// 37: one past the 36 of the avatar, yet inside the 38 of the stack. Change these numbers
// together.
Element view_presence_avatar(const PaletteColors& colors, std::string_view name, bool online) {
    const ContainerStyle dot{online ? colors.ok : colors.text_dim, colors.ink_900};
    return stack({.width = 38, .height = 38}, {
        view_initial_avatar(colors, name, 36),
        padded({.top = 28, .left = 28}, container({.width = 9, .height = 9, .style = dot})),
    });
}

// The row shared by friends and sent requests. The middle column fills the free width and so
// pushes `action` to the right edge; the default is an empty Element for rows without a button.
// Both texts are held to one line because the row height is fixed.
Element view_person(const PaletteColors& colors, Element avatar, std::string name,
                    std::string detail, Element action = {}) {
    return row({.spacing = 12, .height = ROW_HEIGHT, .align = Align::Center}, {
        std::move(avatar),
        column({.spacing = 4, .width = FILL}, {
            text(std::move(name), sans_medium(14, colors.text).lines(1)),
            text(std::move(detail), mono(11, colors.text_dim).lines(1)),
        }),
        std::move(action),
    });
}

Element view_sent(const AppState& state, const PaletteColors& colors) {
    const std::size_t count = state.outgoing_requests.size();
    if (count == 0) return {};

    Elements rows = {view_caption(colors, fmt::format("Sent  /  {}", count))};
    for (const FriendEntry& request : state.outgoing_requests) {
        // Withdrawing a sent request uses the same message as declining a received one, so its
        // handler has to serve both cases.
        const Envelope cancel =
            only_if(!state.friend_action_busy, Message::DeclineFriendPressed{request.player});
        // The dot is drawn as offline whatever the entry's status says.
        const Element avatar = view_presence_avatar(colors, request.name, false);
        rows.push_back(view_person(colors, avatar, request.name, request.tag,
            view_button(colors, Ghost, "Cancel", cancel, {.height = 36})));
    }
    return column({.padding = {.bottom = 20}}, std::move(rows));
}

Element view_friends(const AppState& state, const PaletteColors& colors) {
    if (state.friends.empty()) {
        return view_empty_list(colors, "Add a friend by name and tag", ROW_HEIGHT);
    }
    Elements rows;
    // Two passes over the same list put online friends first and keep the order of state.friends
    // within each group. With A offline, B online, C offline and D online, the rows come out as B,
    // D, A, C.
    for (const bool online : {true, false}) {
        for (const FriendEntry& entry : state.friends) {
            // This is the same test of the status that describe_presence makes, so the dot and the
            // text can't disagree.
            if (entry.status.has_value() != online) continue;
            rows.push_back(view_person(colors, view_presence_avatar(colors, entry.name, online),
                format_id(entry.name, entry.tag), to_upper(describe_presence(entry))));
        }
    }
    return column(std::move(rows));
}

} // namespace

Element view_friends_panel(const AppState& state, const PaletteColors& colors, float offset) {
    const std::size_t count = state.friends.size();
    const PanelHeader header{
        .title = "Friends",
        .caption = fmt::format("{} of {} online", count_online_friends(state), count),
        .action =
            view_icon_button(colors, Ghost, icon_refresh, 32, Message::FriendsRefreshPressed{}),
    };
    // The incoming and sent sections bring their own bottom padding, which goes away with them
    // when they are empty. The gap after the status lines is there in either case.
    return view_overlay_panel(colors, header, {
        view_own_id(state, colors),
        view_add_row(state, colors),
        view_status_lines(state, colors),
        gap(20),
        view_incoming(state, colors),
        view_sent(state, colors),
        view_caption(colors, fmt::format("Friends  /  {}", count)),
        view_friends(state, colors),
    }, offset);
}

} // namespace torvyn
