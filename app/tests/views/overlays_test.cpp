/*
 * Checks the panels and dialogs that open over a page: how they close, move and block presses, and
 * what each shows for a given state. with_overlay supplies a function that arranges a state with
 * the overlay open, optionally altered by another function, and a Stage presents it. Tests then
 * press by label, message kind or point and compare the messages, texts and bounds, often after
 * changing the same state again.
 */
#include <gtest/gtest.h>

#include "base/units.h"
#include "platform/folders.h"
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using enum Overlay;

TEST(Overlays, CloseOnAPressBesideThemButNotOnTheirOwnBody) {
    const std::pair<Overlay, const char*> cases[] = {
        {Friends, "Add a friend by name and tag"},
        {Notifications, "Notifications"},
        {InstallDialog, "LOCATION"},
        {UninstallGame, "Uninstall KESTRUNE"},
        {PatchNotes, "0.10.0"},
        {MediaGallery, "CONCEPT ART"},
        {SystemRequirements, "MEMORY"},
    };
    for (const auto& [overlay, label] : cases) {
        SCOPED_TRACE(label);
        Stage stage(with_overlay(overlay));
        // The label lies on the overlay's own body, so the press must neither close it nor fall
        // through to the page below.
        stage.press(label);
        EXPECT_TRUE(stage.take_messages().empty());
        // This point lies outside the body of every overlay in the table.
        stage.click({100, 400});
        EXPECT_TRUE(stage.take_messages().at(0)->is<Message::OverlayClosed>());

        // Only the panels of the top bar leave the rail within reach.
        const auto library = stage.press_for<Message::PageSelected>("Library");
        EXPECT_EQ(library.has_value(), overlay == Friends || overlay == Notifications);
    }
}

TEST(Overlays, LetPressesThroughAsSoonAsTheyFadeOut) {
    Stage stage(with_overlay(SystemRequirements));
    // 20 ms into the fade the dialog is still drawn, but the press must already reach the button
    // on the page below.
    stage.change([](AppState& state) { state.overlay.reset(); }, 20ms);
    EXPECT_TRUE(stage.shows("SYSTEM REQUIREMENTS"));
    EXPECT_TRUE(stage.press_for<Message::PlayPressed>("PLAY"));
}

TEST(Overlays, SlideIntoPlaceUnlessMotionIsReduced) {
    const auto measure_shift = [](ReduceMotion motion) {
        Stage stage(on_page(Page::Library));
        // Set in a step of its own, before the overlay opens, so that the setting holds from the
        // first moment of the slide.
        stage.change([=](AppState& state) { state.settings.reduce_motion = motion; });
        // No time passes here, which gives the place where the slide begins. The empty change
        // after it lets the panel come to rest, and the difference is the way it went.
        stage.change([](AppState& state) { state.overlay = Notifications; }, 0ms);
        const float start = stage.find("Nothing new")->bounds.x;
        stage.change([](AppState&) {});
        return start - stage.find("Nothing new")->bounds.x;
    };
    EXPECT_EQ(measure_shift(ReduceMotion::System), 40);
    EXPECT_EQ(measure_shift(ReduceMotion::On), 0);
}

TEST(FriendsPanel, ListsWhoIsOnlineFirstInTheOrderReceived) {
    Stage stage(with_overlay(Friends, arrange_company));
    // value throws if the label is not shown, so the comparisons below cannot pass on a label that
    // was not found.
    const auto top = [&](const char* label) { return stage.find(label).value().bounds.y; };
    // Two of the three are online and keep the order received; Osric, who is not, comes after
    // them.
    EXPECT_LT(top("Ysolde#7734"), top("Brannoch#0452"));
    EXPECT_LT(top("Brannoch#0452"), top("Osric#1190"));
    for (const char* label :
         {"2 OF 3 ONLINE", "FRIEND REQUEST  /  1", "IN GAME  /  SIEGE OF HIGH VASHEL", "OFFLINE"}) {
        EXPECT_TRUE(stage.shows(label)) << label;
    }
}

TEST(FriendsPanel, AnswersRequestsOnlyWhileNoActionRuns) {
    Stage stage(with_overlay(Friends, arrange_company));
    EXPECT_EQ(stage.press_for<Message::AcceptFriendPressed>("Accept").value().player, "p5");
    EXPECT_EQ(stage.press_for<Message::DeclineFriendPressed>("Decline").value().player, "p5");
    // Cancel sends the same kind of message as Decline, so the player's id is what tells the two
    // rows apart.
    EXPECT_EQ(stage.press_for<Message::DeclineFriendPressed>("Cancel").value().player, "p6");

    stage.change([](AppState& state) { state.friend_action_busy = true; });
    for (const char* label : {"Accept", "Decline", "Cancel"}) {
        stage.press(label);
    }
    EXPECT_TRUE(stage.take_messages().empty());
    EXPECT_TRUE(stage.shows("Updating friends..."));
    // The action still counts as running, but an error takes the place of the progress line.
    stage.change([](AppState& state) { state.friends_error = "Refused"; });
    EXPECT_FALSE(stage.shows("Updating friends..."));
}

TEST(FriendsPanel, KeepsTheFocusInItsFieldWhileTheListChanges) {
    Stage stage(with_overlay(Friends));
    stage.press("Tag");
    // The list around the field is filled while the field has the focus. The 7 and Enter arrive
    // only if the field is still taken for the same one.
    stage.change(arrange_company);
    stage.type("7");
    stage.press_key(toolkit::Key::Enter);

    const auto messages = stage.take_messages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_TRUE(messages[0]->is<Message::FriendTagChanged>());
    EXPECT_TRUE(messages[1]->is<Message::FriendRequestSubmitted>());
}

TEST(NotificationsPanel, CanBeClearedOnlyWithSomethingInIt) {
    Stage stage(with_overlay(Notifications));
    // The press yields no message while the list is empty; the same press must yield one once the
    // samples are in.
    EXPECT_FALSE(stage.press_for<Message::NotificationsCleared>("Clear"));
    stage.change(arrange_company);
    EXPECT_TRUE(stage.press_for<Message::NotificationsCleared>("Clear"));
}

TEST(GameDialogs, NameTheFolderThatTheGameIsReallyIn) {
    const Path folder = get_fallback_games_dir() / make_builtin_catalog_entry().folder;
    for (const Overlay overlay : {InstallDialog, UninstallGame}) {
        // The setting may name the parent or the game's folder itself. Both must lead to the same
        // path, with the folder's name neither left out nor doubled.
        for (const Path& parent : {folder.parent_path(), folder}) {
            Stage stage(with_overlay(
                overlay, [&](AppState& state) { state.settings.games_folder = parent; }));
            EXPECT_TRUE(stage.shows(format_display_path(folder)));
        }
    }
}

TEST(InstallDialogView, ShowsTheRoomOnTheDriveWhenItIsKnown) {
    Stage stage(with_overlay(InstallDialog, [](AppState& state) {
        state.install_dialog_folder = to_path("D:/Games");
        state.drive_space = {.free = 10 * GIB, .total = 100 * GIB};
    }));
    EXPECT_TRUE(stage.shows("Drive D  /  100.00 GB"));
    EXPECT_TRUE(stage.shows("23.34 GB needed  /  10.00 GB free"));

    stage.change([](AppState& state) {
        // A network share has no drive letter, so the total stands alone. Without a manifest the
        // size needed is unknown too, and that half of the line goes.
        state.install_dialog_folder = to_path("//server/share");
        state.latest_manifest.reset();
    });
    EXPECT_TRUE(stage.shows("100.00 GB"));
    EXPECT_TRUE(stage.shows("10.00 GB free"));

    // An empty DiskSpace stands for a drive that could not be measured and must not read as a full
    // one.
    stage.change([](AppState& state) { state.drive_space = DiskSpace{}; });
    EXPECT_FALSE(stage.shows("0 B free"));
}

TEST(InstallDialogView, HasALowBannerBelowAHeightOf700AndStaysWithinReach) {
    const Arrange arrange = find_scene("install").arrange;
    {
        Stage stage(arrange, {{1320, 700}});
        const float tall = stage.find("LOCATION")->bounds.y;
        // A single pixel of height crosses the limit: at 699 the banner is lower, and what follows
        // it moves up by about 40.
        stage.resize({1320, 699});
        EXPECT_NEAR(tall - stage.find("LOCATION")->bounds.y, 40, 1);
    }
    Stage small(arrange, {{960, 600}, 1.25F});
    EXPECT_TRUE(small.press_for<Message::InstallConfirmed>("INSTALL"));
}

TEST(MediaGalleryView, KeepsItsCaptionAndControlsWholeInEveryWindow) {
    for (const Display& display : {Display{}, Display{{960, 600}, 1.25F}}) {
        Stage stage(with_overlay(MediaGallery), display);
        for (std::size_t index = 0; index < GALLERY_IMAGES; ++index) {
            stage.change([index](AppState& state) { state.gallery_index = index; });
            // The caption counts from one, so index 0 reads "1 / 6". The 6 written here and the
            // last index 5 below have to change along with GALLERY_IMAGES.
            EXPECT_FALSE(stage.find(std::to_string(index + 1) + " / 6").value().truncated) << index;
        }
        // Several controls can send the same kind of message, and the one found is the last: the
        // step forward here, the sixth image below.
        const auto next = stage.find_kind<Message::GalleryStepped>();
        EXPECT_EQ(stage.press_for<Message::GalleryStepped>(next).value().step, 1);
        const auto last = stage.find_kind<Message::GallerySelected>();
        EXPECT_EQ(stage.press_for<Message::GallerySelected>(last).value().index, 5U);
        EXPECT_EQ(stage.find_kind<Message::OverlayClosed>()->bounds.width, 44);
    }
}

} // namespace
} // namespace torvyn::test
