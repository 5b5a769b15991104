/*
 * Takes the launcher's own update from the check through the download to the restart, against a
 * studio that serves a version feed and a policy with a minimum version. The tests either run a
 * message to its end or stall a request to look at the state halfway. Failures are arranged just
 * before the step that is to meet them, since each is used up by one request.
 */
#include "scenario.h"

namespace torvyn::test {
namespace {

constexpr const char* CHECK_FAILED =
    "Error: Could not check for updates / Check your connection and try again.";
constexpr const char* INTERRUPTED =
    "Update interrupted. Check your connection and press Update to retry.";

class ClientUpdate : public Scenario {
protected:
    ClientUpdate() { studio.publish_policy({}); }

    void publish(const std::string& version) {
        studio.publish_launcher("a launcher", {.version = version});
    }

    // Checks as a user would, and returns only the toasts that have come up since they were last
    // taken.
    std::vector<std::string> check() {
        run(Message::CheckForUpdatesPressed{});
        return take_toasts();
    }
};

TEST_F(ClientUpdate, OnlyAUserIsToldWhatACheckFound) {
    publish("1.0.5");
    start();
    EXPECT_THAT(take_toasts(), IsEmpty());
    EXPECT_THAT(check(), ElementsAre("Success: Up to date / You have the latest version."));
    refuse_next("latest.json", 500);
    EXPECT_THAT(check(), ElementsAre(CHECK_FAILED));
    refuse_next("client-policy.json", 500);
    EXPECT_THAT(check(), ElementsAre(CHECK_FAILED));
    // The feed is valid JSON but has nothing besides a version, which is reported as unavailable
    // and not as a failed check.
    studio.add_fault("latest.json", {.body = R"({"version": "2.0.0"})"}, {.times = 1});
    EXPECT_THAT(check(), ElementsAre(StartsWith("Info: Update unavailable")));

    publish("1.1.0");
    // The check made at the start finds the update but leaves the user in the main mode. Only the
    // check that the user asks for, below, opens the update screen.
    start();
    EXPECT_EQ(state().client_update.value().version, "1.1.0");
    EXPECT_EQ(app_mode(state()), AppMode::Main);
    EXPECT_THAT(check(), IsEmpty());
    EXPECT_EQ(app_mode(state()), AppMode::ClientUpdate);
}

TEST_F(ClientUpdate, AFeedThatArrivesFirstIsJudgedWithThePolicy) {
    publish("1.0.5");
    start();
    studio.publish_policy({.minimum = "1.2.0"});
    // Holds back the policy, so the feed arrives alone and has to be parked until there is a
    // minimum to judge it by.
    send_and_stall(Message::CheckForUpdatesPressed{}, "client-policy.json");
    ASSERT_TRUE(ui().wait_until([&] { return state().parked_update_check.has_value(); }));
    EXPECT_THAT(take_toasts(), IsEmpty());
    release();
    EXPECT_EQ(state().required_client_version, "1.2.0");
    // The feed offers 1.0.5 while the policy now asks for 1.2.0, so "up to date" would be wrong
    // and the check counts as failed.
    EXPECT_THAT(take_toasts(), ElementsAre(CHECK_FAILED));

    studio.publish_policy({.minimum = "1.1.0"});
    check();
    EXPECT_EQ(state().required_client_version, "1.2.0") << "a requirement is never lowered";
}

TEST_F(ClientUpdate, ARequiredVersionIsDownloadedAndEndsTheLauncherOnceApplied) {
    studio.publish_policy({.minimum = "1.1.0"});
    publish("1.1.0");
    start();
    // A required update cannot be dismissed: Escape leaves the mode as it is.
    ui().press_key(toolkit::Key::Escape);
    EXPECT_EQ(app_mode(state()), AppMode::ClientUpdate);

    send_and_stall(Message::UpdateClientPressed{}, ".exe");
    // Neither closing the window nor quitting from the tray ends the launcher during the download.
    ui().request_close();
    ui().choose_tray_item("Quit Torvyn Client");
    ui().advance(400ms);
    EXPECT_TRUE(desktop().window && !desktop().exited);
    EXPECT_EQ(state().update_stage, UpdateStage::Downloading);
    release();
    EXPECT_EQ(read_file(state().downloaded_update.value().path), "a launcher");

    // The swap itself would replace this test program.
    state().client_updating = true;
    send(Message::UpdateApplied{});
    EXPECT_TRUE(desktop().exited);
}

TEST_F(ClientUpdate, EveryFailureLeadsBackToTheUpdateButton) {
    publish("1.1.0");
    start();
    refuse_next(".exe", 500);
    run(Message::UpdateClientPressed{});
    EXPECT_EQ(state().update_notice, INTERRUPTED);

    run(Message::UpdateClientPressed{});
    // Changes the file after its download, so the restart has to notice that it is no longer what
    // was fetched.
    write_file(state().downloaded_update.value().path, "tampered with");
    run(Message::RestartToUpdatePressed{});
    EXPECT_EQ(state().update_notice, "Could not restart the client. Press Update to retry.");

    run(Message::UpdateClientPressed{});
    write_file(state().downloaded_update.value().path, "tampered with");
    // The one difference from the round before: the downloaded 1.1.0 no longer meets the minimum,
    // so the notice is another one and the download is dropped.
    state().required_client_version = "1.2.0";
    run(Message::RestartToUpdatePressed{});
    EXPECT_EQ(state().update_notice, INTERRUPTED);
    EXPECT_FALSE(state().downloaded_update || state().client_updating || desktop().exited);
}

TEST_F(ClientUpdate, EachStageHasItsPlaceOnTheBar) {
    using enum UpdateStage;
    // Rows build on one another, as the bar never moves back. Downloading fills up to 84, so 1000
    // of 2000 gives 42. An unknown total gives 12 at first but does not pull 42 down, and 9 of 2
    // is capped at 84. Checking adds nothing, and the last two stages have fixed places at 90 and
    // 96.
    const std::pair<UpdateProgress, float> rows[] = {
        {{5, 0, Downloading}, 12}, {{1000, 2000, Downloading}, 42}, {{5, 0, Downloading}, 42},
        {{9, 2, Downloading}, 84}, {{0, 0, Checking}, 84},          {{2, 2, Verifying}, 90},
        {{2, 2, Preparing}, 96},
    };
    start();
    state().client_updating = true;
    for (const auto& [progress, percent] : rows) {
        state().update_progress->set(progress);
        // The progress is set outside the state's percentage, which follows only when a Tick is
        // handled.
        send(Message::Tick{});
        EXPECT_EQ(state().update_percent, percent);
    }
}

} // namespace
} // namespace torvyn::test
