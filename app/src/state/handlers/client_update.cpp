/*
 * Checks for a launcher update, downloads it and restarts into it. A check sends two requests, one
 * for the policy and one for the feed, and ends once both have answered, in whichever order.
 * Pressing Update starts the download, whose result waits in `downloaded_update` until the user
 * asks for the restart; a successful restart ends this process. Flags in `AppState` keep these
 * steps from overlapping, and a failed download or restart goes through `fail_client_update`,
 * which clears the way for a retry.
 */
#include "state/handlers/client_update.h"

#include <fmt/core.h>

#include "base/version.h"
#include "state/queries.h"
#include "state/tasks.h"

namespace torvyn {
namespace {

// A downloaded update that awaits its restart also counts, so neither a new check nor a second
// download can start over it.
bool is_update_under_way(const AppState& state) {
    return state.update_check_running || state.client_updating || state.downloaded_update;
}

// Raises the requirement and does not lower it, and acts only when this launcher is too old. With
// launcher 1.2.0, a minimum of 1.4.0 is stored, a later 1.3.0 changes nothing, and 1.5.0 replaces
// it.
void raise_required_version(AppState& state, const std::string& minimum) {
    if (!is_version_older(CLIENT_VERSION, minimum)) return;
    auto& required = state.required_client_version;
    if (!required || is_version_older(*required, minimum)) required = minimum;
}

void tell_user_of_check(AppState& state, UpdateCheck::Outcome outcome) {
    if (outcome == UpdateCheck::Available) return;
    // The feed alone does not prove that the service accepts this launcher.
    const bool is_accepted = state.client_policy && !state.required_client_version;
    if (outcome == UpdateCheck::UpToDate && is_accepted) {
        push_success_toast(state, "Up to date", "You have the latest version.");
    } else if (outcome == UpdateCheck::Unavailable) {
        push_toast(state, "Update unavailable", "No update is available for this device yet.",
                   ToastKind::Info);
    } else {
        push_error_toast(
            state, "Could not check for updates", "Check your connection and try again.");
    }
}

void finish_check(AppState& state, const UpdateCheck& check) {
    const bool by_user = std::exchange(state.update_check_by_user, false);
    state.update_check_running = false;
    state.client_update = check.update;
    // A background check that finds an update sets this to false; a check that finds none leaves
    // it as it was.
    if (check.update) state.update_notice_open = by_user && !state.required_client_version;
    if (by_user) tell_user_of_check(state, check.outcome);
}

Task fail_client_update(AppState& state) {
    state.client_updating = false;
    state.client_update.reset();
    // The stage picks the text below, so its old value has to be taken before the reset.
    const UpdateStage reached = std::exchange(state.update_stage, UpdateStage::Checking);
    state.update_notice =
        reached == UpdateStage::Restarting
            ? "Could not restart the client. Press Update to retry."
            : "Update interrupted. Check your connection and press Update to retry.";
    return Task::none();
}

} // namespace

Task check_for_updates(AppState& state, bool by_user) {
    if (is_update_under_way(state)) return Task::none();
    state.update_check_running = true;
    state.update_check_by_user = by_user;
    // While this is true, a feed result is parked instead of being judged without the policy.
    state.policy_loading = true;
    return Task::batch({task_fetch_client_policy(state.api), task_check_client_update(state.api)});
}

bool adopt_minimum_version(AppState& state) {
    const auto minimum = read_minimum_version(state.api);
    if (minimum) state.required_client_version = minimum;
    return minimum.has_value();
}

void toast_update_complete(AppState& state) {
    push_success_toast(
        state, "Update complete", fmt::format("Torvyn Client {} is ready.", CLIENT_VERSION));
}

Task handle(AppState& state, const Message::CheckForUpdatesPressed&) {
    return check_for_updates(state, /*by_user=*/true);
}

Task handle(AppState& state, const Message::ClientPolicyLoaded& message) {
    const auto& policy = message.policy;
    // The requirement comes first, because a parked check that is finished below reads it, as well
    // as the policy.
    if (policy && policy->minimum) raise_required_version(state, *policy->minimum);
    // An empty answer is stored too, and then a check by the user cannot end in "Up to date".
    state.client_policy = policy;
    state.policy_loading = false;
    // Taking the parked check out means that it is finished once. There is none when the feed has
    // yet to answer; `UpdateCheckFinished` then finishes the check itself.
    if (const auto parked = std::exchange(state.parked_update_check, std::nullopt)) {
        finish_check(state, *parked);
    }
    return Task::none();
}

Task handle(AppState& state, const Message::UpdateCheckFinished& message) {
    if (state.policy_loading) {
        state.parked_update_check = message.check;
    } else {
        finish_check(state, message.check);
    }
    return Task::none();
}

Task handle(AppState& state, const Message::UpdateClientPressed&) {
    if (is_update_under_way(state)) return Task::none();
    if (is_game_busy(state)) {
        state.update_notice = "Finish the current game or transfer, then try again.";
        return Task::none();
    }
    state.client_updating = true;
    state.update_notice.reset();
    state.update_stage = UpdateStage::Checking;
    state.update_percent = 0;
    state.smoothed_update_percent = 0;
    state.update_progress->set({});

    const UpdateRequest request{
        .http = state.api.http,
        .site = state.api.site,
        .pending = state.client_update,
        .required_version = state.required_client_version,
    };
    return task_download_client_update(request, state.update_progress);
}

Task handle(AppState& state, const Message::UpdateDownloaded& message) {
    if (!state.client_updating) return Task::none();
    if (!message.result) return fail_client_update(state);
    state.downloaded_update = *message.result;
    state.client_updating = false;
    state.update_percent = 100;
    state.update_progress->set({});
    return Task::none();
}

Task handle(AppState& state, const Message::RestartToUpdatePressed&) {
    if (state.client_updating) return Task::none();
    // Taken out even if the restart fails below, so a retry has to download again.
    const auto downloaded = std::exchange(state.downloaded_update, std::nullopt);
    if (!downloaded) return Task::none();

    const auto& required = state.required_client_version;
    // The requirement may have risen since the download: an update to 1.4.0 is given up if 1.5.0
    // is now demanded.
    if (required && is_version_older(downloaded->version, *required)) {
        return fail_client_update(state);
    }
    state.client_updating = true;
    state.update_stage = UpdateStage::Restarting;
    return task_apply_client_update(*downloaded);
}

Task handle(AppState& state, const Message::UpdateApplied& message) {
    // `fail_client_update` reads the stage, so a failure here is reported as a failed restart and
    // not as a lost connection.
    state.update_stage = UpdateStage::Restarting;
    // The new launcher has started, and waits for this one to end.
    return message.result ? Task::exit() : fail_client_update(state);
}

} // namespace torvyn
