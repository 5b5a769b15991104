#include "state/handlers/session.h"

#include "base/text.h"
#include "platform/credentials.h"
#include "state/cues.h"
#include "state/handlers/catalog.h"
#include "state/handlers/client_update.h"
#include "state/handlers/friends.h"
#include "state/handlers/settings.h"
#include "state/handlers/transfer.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

/// Stores the token for the next start when the user wants that, and otherwise leaves none stored.
void keep_token(AppState& state, const std::string& token) {
    if (state.stay_signed_in_input && store_session_token(token)) return;
    delete_session_token();
    if (std::exchange(state.stay_signed_in_input, false)) {
        push_toast(state, "Signed in for this session",
                   "Could not save your sign-in on this device.", ToastKind::Info);
    }
}

std::optional<Profile> remembered_profile(bool stay_signed_in, const Profile& profile) {
    if (!stay_signed_in) return std::nullopt;
    return profile;
}

Task begin_session(AppState& state, const Profile& profile) {
    state.profile = profile;
    state.catalog_failed = false;
    state.settings.last_profile = remembered_profile(state.settings.stay_signed_in, profile);
    persist_settings(state);
    return refresh_catalog(state);
}

Task end_session(AppState& state, bool everywhere) {
    if (state.restoring_session) return Task::none();
    const auto token = state.session_token;
    sign_out_locally(state);
    return token ? task_sign_out(state.api, *token, everywhere) : Task::none();
}

const char* describe_access_error(const ApiError& error) {
    switch (error.status) {
        case 0: return "Cannot reach the account service. Check your connection.";
        case 426: return "This build is out of date. Checking for an update.";
        case 429: return "Too many attempts. Try again later.";
        default: return "Could not verify access. Try again.";
    }
}

} // namespace

void sign_out_locally(AppState& state) {
    delete_session_token();
    state.session_token.reset();
    state.profile.reset();
    state.settings.last_profile.reset();
    state.password_input.clear();
    state.sign_in_error.reset();
    state.overlay.reset();

    abandon_transfer(state);
    forget_friends(state);
    forget_catalog(state);
    persist_settings(state);
}

void expire_session(AppState& state) {
    sign_out_locally(state);
    state.sign_in_error = "Your session expired. Sign in again.";
}

void map_access_error(AppState& state, const ApiError& error) {
    if (error.status == 401) {
        expire_session(state);
    } else if (!adopt_minimum_version(state)) {
        push_error_toast(state, "KESTRUNE", describe_access_error(error));
    }
}

Task handle(AppState& state, const Message::EmailChanged& message) {
    state.email_input = message.text;
    return Task::none();
}

Task handle(AppState& state, const Message::PasswordChanged& message) {
    state.password_input = message.text;
    return Task::none();
}

Task handle(AppState& state, const Message::StaySignedInToggled& message) {
    if (!state.signing_in) state.stay_signed_in_input = message.on;
    return Task::none();
}

Task handle(AppState& state, const Message::SignInSubmitted&) {
    if (is_signed_in(state) || state.restoring_session || state.signing_in) return Task::none();
    const std::string email(trim(state.email_input));
    if (email.empty() || state.password_input.empty()) return Task::none();

    play_cue(state, SoundCue::Confirm);
    state.signing_in = true;
    state.sign_in_error.reset();
    return task_sign_in(state.api, email, state.password_input, state.stay_signed_in_input);
}

Task handle(AppState& state, const Message::SignInFinished& message) {
    state.signing_in = false;
    state.password_input.clear();
    if (!message.result) {
        play_cue(state, SoundCue::Error);
        adopt_minimum_version(state);
        state.sign_in_error = message.result.error();
        return Task::none();
    }

    play_cue(state, SoundCue::Success);
    state.email_input.clear();
    state.registration_hint = false;
    state.session_token = message.result->token;
    keep_token(state, message.result->token);
    state.settings.stay_signed_in = state.stay_signed_in_input;
    return begin_session(state, message.result->profile);
}

Task handle(AppState& state, const Message::SessionChecked& message) {
    state.restoring_session = false;
    if (message.result) return begin_session(state, *message.result);

    state.session_token.reset();
    state.profile.reset();
    if (message.result.error() == SESSION_OFFLINE) {
        adopt_minimum_version(state);
        state.sign_in_error = "Could not restore your session. Check your connection and sign in.";
    }
    return Task::none();
}

Task handle(AppState& state, const Message::SignOutPressed&) {
    return end_session(state, /*everywhere=*/false);
}

Task handle(AppState& state, const Message::SignOutEverywherePressed&) {
    return end_session(state, /*everywhere=*/true);
}

Task handle(AppState& state, const Message::SignedOut& message) {
    if (!message.outcome.confirmed) {
        push_error_toast(
            state, "Signed out on this device", "Could not confirm session removal online.");
    } else if (message.outcome.everywhere) {
        push_success_toast(state, "Signed out everywhere", "All active device sessions revoked.");
    }
    return Task::none();
}

} // namespace torvyn
