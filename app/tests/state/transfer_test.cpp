/*
 * Takes a game through install, update, verify, pause, cancel and failure, and checks the status,
 * files, toasts and history that follow. A published release supplies the data, and messages drive
 * the client. To look at a transfer in mid-flight, a test stalls it, sends messages, and then
 * calls release() or pause_transfer(). take_toasts() and take_cues() empty what they return, so an
 * expectation covers only what came since the previous take.
 */
#include "downloader/install_folder.h"
#include "scenario.h"

namespace torvyn::test {
namespace {

class Transfer : public Scenario {
protected:
    void start_without_game() {
        studio.publish(make_small_game(), {.notes = {{"Fixes", {"One"}}}});
        start();
        sign_in();
    }

    // The new version reaches the client only once the access check is run again, so the message
    // is part of publishing here.
    void publish_update() {
        studio.publish(make_small_game("the second"), {.version = "1.1.0"});
        run(Message::RetryAccessPressed{});
    }

    std::string read_data() { return read_file(game_folder() / "Content/data.pak"); }
    bool has_staging() { return system_files().exists(staging_dir(game_folder())); }
};

TEST_F(Transfer, PlayLeadsThroughTheDialogToAnInstallInTheChosenFolder) {
    start_without_game();
    EXPECT_THAT(state().patch_notes, ElementsAre(NoteSection{"Fixes", {"One"}}));
    send(Message::PlayPressed{});
    ASSERT_EQ(state().overlay, Overlay::InstallDialog);
    EXPECT_TRUE(state().drive_space);

    desktop().picker_choice = disk / "Chosen";
    run(Message::BrowseInstallFolderPressed{});
    EXPECT_THAT(desktop().picker_starts, ElementsAre(disk / "Games"));
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Success: Install folder updated")));
    send(Message::InstallDesktopShortcutToggled{});
    run(Message::InstallConfirmed{});

    EXPECT_EQ(status(), GameStatus::Ready);
    EXPECT_EQ(read_file(disk / "Chosen/KESTRUNE/Content/data.pak"), "first");
    // data.pak accounts for the 5 bytes of "first", which leaves 10 for the rest of the release.
    EXPECT_EQ(state().installed_size, 15);
    EXPECT_FALSE(state().overlay || state().transfer);
    EXPECT_THAT(take_toasts(), ElementsAre("Success: KESTRUNE ready / 1.0.0"));
    // Click belongs to opening the dialog, Confirm to accepting it and Success to the finished
    // install.
    EXPECT_THAT(take_cues(), ElementsAre(SoundCue::Click, SoundCue::Confirm, SoundCue::Success));
    EXPECT_FALSE(get_game_settings(stored_settings(), "kestrune").desktop_shortcut);

    // A fresh start has to find the game in the chosen folder from what was stored, not from
    // memory.
    start();
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(Transfer, UpdatesAndRepairsAreRecordedNewestFirst) {
    start_with_game(make_small_game());
    publish_update();
    EXPECT_EQ(status(), GameStatus::UpdateReady);
    // Only the changed data.pak is fetched: "the second" is 10 bytes long, and the unchanged files
    // are not counted.
    EXPECT_EQ(state().update_download_size, 10);
    // With an update waiting, Play leads to the game's page and hands nothing over to the game.
    run(Message::PlayPressed{});
    EXPECT_EQ(state().page, Page::Game);
    EXPECT_THAT(studio.handovers(), IsEmpty());

    run(Message::InstallPressed{});
    EXPECT_EQ(read_data(), "the second");
    // The damage has the same 10 bytes in length as "the second", so a check of sizes alone would
    // miss it and the contents must be compared.
    write_file(game_folder() / "Content/data.pak", "the broken");
    run(Message::VerifyPressed{});
    EXPECT_EQ(read_data(), "the second");
    EXPECT_EQ(status(), GameStatus::Ready);

    const auto what = [](const char* outcome) {
        return Field(&HistoryEntry::what, std::string(outcome));
    };
    EXPECT_THAT(get_game_settings(stored_settings(), "kestrune").history,
                ElementsAre(what("Verified"), what("Updated"), what("Installed")));
    // The install made by start_with_game() counts as well, so there are three entries, with the
    // verification in front.
    ASSERT_THAT(state().notifications, SizeIs(3));
    EXPECT_EQ(state().notifications[0].title, "KESTRUNE is ready");
    EXPECT_EQ(state().notifications[0].body, "1.1.0 (Verified)");
    EXPECT_TRUE(state().notifications[0].unread);
    send(Message::OverlayToggled{Overlay::Notifications});
    EXPECT_THAT(state().notifications, Each(Field(&Notification::unread, false)));
}

TEST_F(Transfer, APauseKeepsTheProgressAndOnlyResumeGoesOn) {
    start_without_game();
    start_stalled_transfer();
    // Long enough to fill the list of speed samples, which must then stay at its limit instead of
    // growing.
    ui().advance(20s);
    EXPECT_THAT(state().speed_samples, SizeIs(MAX_SPEED_SAMPLES));
    pause_transfer();
    EXPECT_EQ(state().transfer.value().bytes_total, 15);

    // Install is not a second way to resume: the pause holds until ResumePressed.
    run(Message::InstallPressed{});
    EXPECT_EQ(status(), GameStatus::Paused);
    run(Message::ResumePressed{});
    EXPECT_EQ(status(), GameStatus::Ready);
    EXPECT_EQ(read_data(), "first");
}

TEST_F(Transfer, CanBeCancelledWhileItRunsAndWhileItIsPaused) {
    start_without_game();
    start_stalled_transfer();
    send(Message::CancelTransferPressed{});
    // A running transfer notices the cancel only when it moves again, so it has to be released
    // before the status is checked.
    release();
    EXPECT_EQ(status(), GameStatus::NotInstalled);

    start_stalled_transfer();
    pause_transfer();
    ASSERT_TRUE(has_staging());
    // No job is running during a pause, so the cancel message itself has to clear the staging
    // folder and the transfer; no release() follows.
    send(Message::CancelTransferPressed{});
    EXPECT_EQ(status(), GameStatus::NotInstalled);
    EXPECT_FALSE(has_staging() || state().transfer);
    EXPECT_THAT(take_toasts(), IsEmpty());
}

TEST_F(Transfer, AFailureIsShownButADenialAsksForTheCatalog) {
    start_without_game();
    refuse_next("manifest", 500);
    run(Message::InstallPressed{});
    const std::string text = "Cannot load the release. Check your connection and try again.";
    EXPECT_EQ(state().last_transfer_error, text);
    EXPECT_THAT(take_toasts(), ElementsAre("Error: Download interrupted / " + text));
    EXPECT_EQ(status(), GameStatus::NotInstalled);

    // A 404 counts as a denial, not as a broken connection: the game becomes ComingSoon and no
    // error toast appears. The 500 above left it installable.
    studio.add_fault("manifest", {.status = 404, .body = "{}"});
    run(Message::InstallPressed{});
    EXPECT_EQ(status(), GameStatus::ComingSoon);
    EXPECT_THAT(take_toasts(), IsEmpty());
}

TEST_F(Transfer, NothingMovesItsFolderOrItsGameWhileItRuns) {
    studio.publish(make_small_game(), {.game = "second"});
    start_without_game();
    start_stalled_transfer();
    send(Message::InstallFolderPicked{disk / "Elsewhere"});
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Error: Cannot move now")));
    // The selection must stay with the game being transferred, so both the folder and the status
    // read below are still that game's.
    send(Message::GameSelected{"second"});
    release();
    EXPECT_EQ(selected_install_dir(state()), game_folder());
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(Transfer, OneThatASignOutCancelsKeepsTheNextOutUntilItHasEnded) {
    start_without_game();
    send_and_stall(Message::InstallPressed{}, "manifest");
    // Held here because the state lets go of its control at the sign-out, while the stalled job
    // still has to be seen to stop.
    const auto abandoned = state().transfer_control;
    // Taken before the sign-out so that the same catalog can be handed back by hand afterwards.
    const LoadedCatalog catalog{state().catalog, state().latest_manifest};
    send(Message::SignOutPressed{});
    EXPECT_TRUE(abandoned->is_stopped());

    // By hand, because waiting for a real sign-in would also let the transfer's end arrive.
    send(Message::SignInFinished{SignedIn{studio.token(), Profile{}}});
    // The generation is read after the new sign-in, so that the catalog is not taken for a late
    // answer to an older request.
    send(Message::CatalogLoaded{catalog, state().catalog_generation});
    send(Message::InstallPressed{});
    // The cancelled job is still stalled, so this press must start nothing. After release() the
    // same press succeeds.
    EXPECT_FALSE(state().transfer_control);
    release();
    EXPECT_EQ(status(), GameStatus::NotInstalled);
    run(Message::InstallPressed{});
    EXPECT_EQ(status(), GameStatus::Ready);
}

TEST_F(Transfer, APauseDoesNotOutliveItsGame) {
    studio.publish(make_small_game(), {.game = "second"});
    start_with_game(make_small_game());
    publish_update();
    start_stalled_transfer();
    pause_transfer();
    // Choosing the game that is already selected keeps the pause; uninstalling it, or choosing
    // another game as below, drops it.
    run(Message::GameSelected{"kestrune"});
    EXPECT_EQ(status(), GameStatus::Paused);
    run(Message::UninstallConfirmed{});
    EXPECT_EQ(status(), GameStatus::NotInstalled);

    start_stalled_transfer();
    pause_transfer();
    run(Message::GameSelected{"second"});
    EXPECT_EQ(status(), GameStatus::NotInstalled);
}

} // namespace
} // namespace torvyn::test
