/*
 * Lists the scenes of setup, the uninstaller and the client's own update, each as a name with a
 * function that arranges the state. Where scenes differ only in a phase or stage, a factory such
 * as in_setup returns the arrangement for the one asked for. with_long_names wraps such an
 * arrangement to make a second variant of it.
 */
#include "base/units.h"
#include "platform/folders.h"
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using enum RunState::Phase;

constexpr const char* SETUP_FAILURE = "Could not replace the installed launcher, because another "
                                      "program has it open. Close that program and try again.";
constexpr const char* UNINSTALL_FAILURE =
    "Could not remove ~/Desktop/Torvyn Client.lnk, the sign-in stored on this PC.";

Arrange in_setup(RunState::Phase phase) {
    return [phase](AppState& state) {
        state.installer_mode = true;
        // The failure text is filled in whatever the phase, so setup-form, setup-running,
        // setup-done and setup-failed differ in the phase alone.
        state.setup_state = {phase, SETUP_FAILURE};
        state.setup_folder = get_local_app_data_subdir("TorvynStudio", "Client");
        state.drive_space = {.free = 212 * GIB, .total = 931 * GIB};
        state.setup_progress->set(SetupProgress{"Creating shortcuts", 64, 2});
        // Equal to the 64 in the progress above, so the smoothed value has no distance left to
        // cover.
        state.smoothed_setup_percent = 64;
    };
}

Arrange in_uninstaller(RunState::Phase phase) {
    return [phase](AppState& state) {
        state.uninstaller_mode = true;
        state.uninstall_state = {phase, UNINSTALL_FAILURE};
    };
}

void offer_update(AppState& state) {
    state.update_notice_open = true;
    state.client_update = {
        .version = "1.1.0",
        .notes = {"Downloads resume faster after the connection has dropped.",
                  "The friends panel now shows which battle each of your friends has joined, and "
                  "for how long it has been going on."},
    };
}

void require_update(AppState& state) {
    state.required_client_version = "1.2.0";
    state.client_policy = {.notes = {9, "This version can no longer sign in to the game."}};
}

void fail_update(AppState& state) {
    // A failed update is still an offered one: the notice is added to the offer, whose version and
    // notes stay in place.
    offer_update(state);
    state.update_notice =
        "The update could not be downloaded. Check your connection and try again.";
}

// Opens no notice and starts no update; the update-ready scene rests on the downloaded version
// alone.
void finish_download(AppState& state) {
    state.downloaded_update = {.version = "1.1.0"};
}

Arrange updating(UpdateStage stage, double percent) {
    return [=](AppState& state) {
        offer_update(state);
        state.client_updating = true;
        state.update_stage = stage;
        // 12 of 29 MiB is about 41 percent, the value that update-downloading passes in. The other
        // stages keep these byte counts and change only the stage and the percent.
        state.update_bytes_done = 12 * MIB;
        state.update_bytes_total = 29 * MIB;
        state.smoothed_update_percent = percent;
    };
}

// The long names come last so that they can replace what the player and the wrapped arrangement
// have set. The arrangement is captured by copy, because callers pass a temporary such as
// in_setup(Done), which is gone by the time the lambda runs.
Arrange with_long_names(const Arrange& arrange) {
    return [arrange](AppState& state) {
        arrange_player(state);
        arrange(state);
        arrange_long_names(state);
    };
}

} // namespace

Scenes list_flow_scenes() {
    return {
        {"setup-form", in_setup(None)},
        {"setup-running", in_setup(Running)},
        {"setup-done", in_setup(Done)},
        {"setup-failed", in_setup(Failed)},
        {"setup-form-long-names", with_long_names(in_setup(None))},
        {"setup-running-long-names", with_long_names(in_setup(Running))},
        {"setup-done-long-names", with_long_names(in_setup(Done))},
        {"uninstaller-question", in_uninstaller(None)},
        {"uninstaller-running", in_uninstaller(Running)},
        {"uninstaller-done", in_uninstaller(Done)},
        {"uninstaller-failed", in_uninstaller(Failed)},
        {"uninstaller-done-long-names", with_long_names(in_uninstaller(Done))},
        {"update-available", offer_update},
        {"update-required", require_update},
        {"update-failed", fail_update},
        {"update-checking", updating(UpdateStage::Checking, 0)},
        {"update-downloading", updating(UpdateStage::Downloading, 41)},
        {"update-verifying", updating(UpdateStage::Verifying, 92)},
        {"update-restarting", updating(UpdateStage::Restarting, 100)},
        {"update-ready", finish_download},
    };
}

} // namespace torvyn::test
