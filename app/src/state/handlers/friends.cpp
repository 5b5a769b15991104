/*
 * Loads the friends lists, changes them at the user's request and keeps the form for new requests.
 * Each load or change goes out with a new `friends_generation`, and its answer is used only if
 * that number is still current. A change can therefore start over a load, though not over another
 * change, and `forget_friends` silences both. Successful answers of both kinds carry complete
 * lists, which `set_lists` puts in place of the old ones.
 */
#include "state/handlers/friends.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"
#include "base/utf8.h"
#include "state/cues.h"
#include "state/handlers/session.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

using FriendEntries = std::vector<FriendEntry>;

constexpr std::size_t MIN_TAG_LENGTH = 2;
constexpr std::size_t MAX_TAG_LENGTH = 4;

// Accepted next to '#' and '/' as a separator. In UTF-8 it takes three bytes, so code that skips a
// separator must use its size and not assume one byte.
constexpr char32_t MALTESE_CROSS = 0x2720;

void set_lists(AppState& state, const FriendsList& lists) {
    state.friends = lists.friends;
    state.incoming_requests = lists.incoming;
    state.outgoing_requests = lists.outgoing;
    state.friends_failed = false;
}

std::string format_friend_id(std::string_view name, std::string_view tag) {
    return fmt::format("{}#{}", name, tag);
}

/// Names the first of the requests that `known` lacks and counts the others; none without any.
std::optional<std::string>
describe_new_requests(FriendEntries requests, const FriendEntries& known) {
    // Matching is by player, so a changed name or tag does not make a known request new.
    std::erase_if(requests, [&](const FriendEntry& request) {
        return std::ranges::find(known, request.player, &FriendEntry::player) != known.end();
    });
    if (requests.empty()) return std::nullopt;
    std::string first = format_friend_id(requests.front().name, requests.front().tag);
    if (requests.size() == 1) return first;
    // Three new requests, the first from Ana#AB1, read "Ana#AB1 and 2 more".
    return fmt::format("{} and {} more", first, requests.size() - 1);
}

// Must run before `set_lists`, because the old `incoming_requests` tell which requests are new.
void announce_new_requests(AppState& state, const FriendEntries& requests) {
    if (!state.main_window || app_mode(state) != AppMode::Main) return;
    if (auto notice = describe_new_requests(requests, state.incoming_requests)) {
        push_success_toast(state, "New friend request", std::move(*notice));
    }
}

/// The bytes of the last character that parts a name from its tag; empty when there is none.
std::string_view find_tag_separator(std::string_view text) {
    std::string_view last;
    for (const Character character : Characters(text)) {
        const char32_t code = character.code;
        // Going on to the end lets the name itself hold a separator: "A/B#XY1" parts at '#', into
        // "A/B" and "XY1".
        if (code == '#' || code == '/' || code == MALTESE_CROSS) last = character.bytes;
    }
    return last;
}

bool is_valid_tag(std::string_view tag) {
    // The size in bytes equals the number of characters here, because each one must also be ASCII.
    return tag.size() >= MIN_TAG_LENGTH && tag.size() <= MAX_TAG_LENGTH &&
           std::ranges::all_of(tag, is_ascii_alphanumeric);
}

/// `person` is a `Profile` or a `FriendEntry`.
bool is_addressed(const auto& person, const FriendAction::Request& request) {
    return equals_ignoring_ascii_case(person.name, request.name) &&
           equals_ignoring_ascii_case(person.tag, request.tag);
}

bool contains_name_tag(const FriendEntries& list, const FriendAction::Request& request) {
    return std::ranges::any_of(
        list, [&](const auto& entry) { return is_addressed(entry, request); });
}

bool contains_friend(const FriendEntries& list, const FriendAction::Request& request) {
    return std::ranges::any_of(list, [&](const FriendEntry& entry) {
        return is_addressed(entry, request) && entry.tag == request.tag;
    });
}

// Refuses a request that the local state already rules out, before a task is sent. A player who
// has sent a request of their own is let through: `incoming_requests` is not consulted.
Result<void> check_request(const AppState& state, const FriendAction::Request& request) {
    if (request.name.empty() || !is_valid_tag(request.tag)) {
        return fail("Enter a name and a 2-4 character tag, or paste Name#TAG.");
    }
    if (state.profile && is_addressed(*state.profile, request)) {
        return fail("Enter another player's name and tag.");
    }
    if (contains_name_tag(state.friends, request)) return fail("You're already friends.");
    if (contains_name_tag(state.outgoing_requests, request)) {
        return fail("You already sent this player a request.");
    }
    return {};
}

Task start_friend_action(AppState& state, const FriendAction& action) {
    if (state.friend_action_busy) return Task::none();
    play_cue(state, SoundCue::Confirm);
    if (!state.session_token) {
        state.friends_error = "Sign in to manage friends.";
        return Task::none();
    }
    state.friends_error.reset();
    state.friend_action_busy = true;
    // The action's answer carries the lists, and overtakes any refresh that is under way.
    state.friends_loading = false;
    // Counts as a refresh, so the periodic one waits a full period from here.
    state.friends_refreshed_at = state.anim_clock;
    // The number is raised before it is sent. If a refresh went out as 7, this action is 8 and
    // answer 7 is dropped. `FriendsLoaded` then returns before it clears `friends_loading`, which
    // is why that flag is cleared above.
    return task_send_friend_action(
        state.api, *state.session_token, action, ++state.friends_generation);
}

const char* describe_success(const FriendAction& action, const FriendsList& lists) {
    if (const auto* request = std::get_if<FriendAction::Request>(&action.what)) {
        return contains_friend(lists.friends, *request)
                   ? "You're now friends"
                   : "Friend request sent";
    }
    return std::holds_alternative<FriendAction::Accept>(action.what)
               ? "Friend request accepted"
               : "Request removed";
}

const char* describe_failure(const ApiError& error) {
    // The codes are tested before the status, since they name the cause more closely.
    if (error.code == ApiError::REQUEST_UNAVAILABLE) {
        return "Request no longer available. Refresh Friends.";
    }
    if (error.code == ApiError::PLAYER_UNAVAILABLE) {
        return "Player unavailable. Check the name and tag.";
    }
    if (error.status == 0) return "Cannot reach Friends. Check your connection.";
    if (error.status == 429) return "Too many requests. Try again later.";
    return "Could not confirm the change. Refresh Friends.";
}

void clear_request_form(AppState& state) {
    state.friend_name_input.clear();
    state.friend_tag_input.clear();
}

void finish_action(AppState& state, const FriendAction& action, const FriendsList& lists) {
    // Accept and Remove leave the form alone, so a half-typed name survives them.
    if (std::holds_alternative<FriendAction::Request>(action.what)) clear_request_form(state);
    set_lists(state, lists);
    push_success_toast(state, "Friends", describe_success(action, lists));
}

void fail_action(AppState& state, const ApiError& error) {
    // A 401 concerns the session and not this action, so no friends error is set here.
    if (error.status == 401) return expire_session(state);
    const char* const text = describe_failure(error);
    state.friends_error = text;
    // With the panel open, `friends_error` alone carries the text; otherwise a toast shows it as
    // well.
    if (state.overlay != Overlay::Friends) push_error_toast(state, "Friends", text);
}

} // namespace

Task refresh_friends(AppState& state) {
    if (state.friends_loading || state.friend_action_busy || !state.session_token) {
        return Task::none();
    }
    state.friends_loading = true;
    // Set at the start and not on success, so a failed load is tried again after a period and not
    // on every tick.
    state.friends_refreshed_at = state.anim_clock;
    return task_load_friends(state.api, *state.session_token, ++state.friends_generation);
}

void forget_friends(AppState& state) {
    // Answers under the old number return before they clear their flags, so both flags are cleared
    // here; one left set would block later refreshes.
    ++state.friends_generation;
    state.friends_loading = false;
    state.friend_action_busy = false;
    state.friends_refreshed_at.reset();
    state.friends_error.reset();
    set_lists(state, {});
    clear_request_form(state);
}

Task handle(AppState& state, const Message::FriendsRefreshPressed&) {
    return refresh_friends(state);
}

Task handle(AppState& state, const Message::FriendsLoaded& message) {
    if (message.generation != state.friends_generation) return Task::none();
    state.friends_loading = false;
    if (message.result) {
        announce_new_requests(state, message.result->incoming);
        set_lists(state, *message.result);
    } else if (message.result.error().status == 401) {
        expire_session(state);
    } else {
        // The old lists stay, and the next good load clears the mark.
        state.friends_failed = true;
    }
    return Task::none();
}

// A pasted "Name#TAG" fills both fields.
Task handle(AppState& state, const Message::FriendQueryChanged& message) {
    // Edits are ignored while an action runs; a request that succeeds clears the form.
    if (state.friend_action_busy) return Task::none();
    state.friends_error.reset();

    const std::string_view text = message.text;
    const std::string_view separator = find_tag_separator(text);
    if (separator.empty()) {
        // Kept untrimmed, so that a space can be typed between two words; submitting trims it.
        state.friend_name_input = text;
    } else {
        // The separator is a view into `text`, so the pointers can be subtracted. For "Mira#ab1"
        // this is 4: the name is "Mira", and what follows the separator becomes "AB1".
        const std::size_t name_length = separator.data() - text.data();
        state.friend_name_input = trim(text.substr(0, name_length));
        state.friend_tag_input = to_ascii_upper(trim(text.substr(name_length + separator.size())));
    }
    return Task::none();
}

Task handle(AppState& state, const Message::FriendTagChanged& message) {
    if (state.friend_action_busy) return Task::none();
    state.friends_error.reset();
    state.friend_tag_input = to_ascii_upper(message.text);
    // "##ab" gives index 2 and leaves "AB". Text of '#' alone gives `npos`, which erases
    // everything.
    state.friend_tag_input.erase(0, message.text.find_first_not_of('#'));
    return Task::none();
}

Task handle(AppState& state, const Message::FriendRequestSubmitted&) {
    // `start_friend_action` tests this too, but here it keeps a failed check from writing
    // `friends_error` during an action.
    if (state.friend_action_busy) return Task::none();
    const FriendAction::Request request{
        .name = std::string(trim(state.friend_name_input)),
        .tag = to_ascii_upper(trim(state.friend_tag_input)),
    };
    if (const auto checked = check_request(state, request); !checked) {
        state.friends_error = checked.error();
        return Task::none();
    }
    return start_friend_action(state, {request});
}

Task handle(AppState& state, const Message::AcceptFriendPressed& message) {
    return start_friend_action(state, {FriendAction::Accept{message.player}});
}

Task handle(AppState& state, const Message::DeclineFriendPressed& message) {
    return start_friend_action(state, {FriendAction::Remove{message.player}});
}

Task handle(AppState& state, const Message::FriendActionFinished& message) {
    // An answer from before `forget_friends` must not clear the busy flag, which may by now belong
    // to another action.
    if (message.generation != state.friends_generation) return Task::none();
    state.friend_action_busy = false;
    if (message.result) {
        finish_action(state, message.action, *message.result);
    } else {
        fail_action(state, message.result.error());
    }
    return Task::none();
}

Task handle(AppState& state, const Message::CopyFriendIdPressed&) {
    if (!state.profile) return Task::none();
    // The same form that `FriendQueryChanged` can split again.
    std::string own_id = format_friend_id(state.profile->name, state.profile->tag);
    push_success_toast(state, "Friends", "Name and tag copied");
    return Task::write_clipboard(std::move(own_id));
}

Task handle(AppState& state, const Message::NotificationsCleared&) {
    play_cue(state, SoundCue::Back);
    state.notifications.clear();
    return Task::none();
}

} // namespace torvyn
