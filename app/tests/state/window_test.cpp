/*
 * Exercises the window, tray, keyboard and animations by sending messages and stepping a clock
 * that moves only in advance(). Tray choices and the show event are picked up at a tick, so tick()
 * follows them. Animations are judged by their values at chosen times and by wants_frames(), which
 * tells whether the program still asks to be redrawn. A frame request that never ends would keep
 * an idle window painting.
 */
#include "platform/single_instance.h"
#include "scenario.h"
#include "state/subscription.h"

namespace torvyn::test {
namespace {

using toolkit::Key;

class Window : public Scenario {
protected:
    void tick() { ui().advance(200ms); }
    // The frame handler is present in the subscription only while something has to move.
    bool wants_frames() { return subscription(state()).on_frame != nullptr; }
};

TEST_F(Window, ClosesToTheTrayAndComesBackFromIt) {
    start();
    const auto first = desktop().window;
    ui().request_close();
    // Other kinds of click on the icon must not reopen the window.
    ui().click_tray(toolkit::TrayIconEvent::Other);
    tick();
    EXPECT_FALSE(desktop().window || desktop().exited);

    ui().choose_tray_item("Open Torvyn Client");
    // Both choices wait for the same tick. Open comes first and wins, and the second tick below
    // shows that Quit was dropped, not postponed.
    ui().choose_tray_item("Quit Torvyn Client");
    tick();
    tick();
    ASSERT_TRUE(desktop().window);
    EXPECT_NE(desktop().window, first);
    EXPECT_FALSE(desktop().exited) << "only the first request of a tick counts";

    send(Message::MinimizePressed{});
    EXPECT_TRUE(desktop().minimized);
    // The event has to exist before it can be signalled. The next tick sees the signal and
    // restores the minimized window.
    create_show_event();
    signal_show_event();
    tick();
    EXPECT_FALSE(desktop().minimized);

    ui().choose_tray_item("Quit Torvyn Client");
    tick();
    EXPECT_TRUE(desktop().exited);
}

TEST_F(Window, ClosingItEndsALauncherThatHasNoPlaceInTheTray) {
    // A new start for each case, so options and stored settings must be changed before the call.
    const auto exits_on_close = [&](const LaunchOptions& options) {
        start(options);
        send(Message::ClosePressed{});
        return desktop().exited;
    };
    EXPECT_FALSE(exits_on_close({}));
    EXPECT_TRUE(exits_on_close({.install = true}));
    EXPECT_TRUE(exits_on_close({.uninstall_client = true}));

    harness_options.has_tray = false;
    EXPECT_TRUE(exits_on_close({}));

    harness_options.has_tray = true;
    store_settings([](Settings& settings) { settings.close_to_tray = false; });
    EXPECT_TRUE(exits_on_close({}));
}

TEST_F(Window, EscapeClosesOneLayerAtATime) {
    start({.post_install = true});
    send(Message::OverlayToggled{Overlay::PatchNotes});
    send(Message::ActionsMenuToggled{});
    // Set directly, so that all four layers are open at once.
    state().update_notice_open = true;

    const auto open_layers = [&] {
        // Listed from the topmost layer down. The first Escape must give false, true, true, true,
        // and each later one clears the next entry.
        return std::vector<bool>{state().update_notice_open, state().splash_started.has_value(),
                                 state().actions_menu_open, state().overlay.has_value()};
    };
    std::vector<bool> expected(4, true);
    for (std::size_t layer = 0; layer < expected.size(); ++layer) {
        ui().press_key(Key::Escape);
        expected[layer] = false;
        EXPECT_EQ(open_layers(), expected);
    }
}

TEST_F(Window, ArrowKeysGoRoundTheGalleryWhileItIsOpen) {
    start();
    // With the gallery closed the key must leave the index at 0.
    ui().press_key(Key::Right);
    EXPECT_EQ(state().gallery_index, 0);
    send(Message::OverlayToggled{Overlay::MediaGallery});
    ui().press_key(Key::Left);
    // Left from 0 wraps to 5, the last of six pictures, and Right from there wraps to 0 again.
    EXPECT_EQ(state().gallery_index, 5);
    ui().press_key(Key::Right);
    EXPECT_EQ(state().gallery_index, 0);
    EXPECT_EQ(state().previous_gallery_index, 5);
}

TEST_F(Window, SaysSoWhenALinkCannotBeOpened) {
    start();
    desktop().opener_works = false;
    send(Message::LinkOpened{"join"});
    EXPECT_FALSE(state().registration_hint);
    EXPECT_THAT(take_toasts(), ElementsAre(StartsWith("Error: Browser unavailable / Open ")));

    desktop().opener_works = true;
    send(Message::LinkOpened{"join"});
    EXPECT_TRUE(state().registration_hint);
}

TEST_F(Window, KeepsTheThreeNewestToastsEachForItsLifetime) {
    start();
    const auto ids = [&] {
        std::vector<std::uint64_t> found;
        for (const Toast& toast : state().toasts) {
            found.push_back(toast.id);
        }
        return found;
    };
    for (int count = 0; count < 4; ++count) {
        send(Message::LaunchArgumentsSaved{});
        EXPECT_TRUE(wants_frames());
        ui().advance(1s);
        EXPECT_FALSE(wants_frames());
    }
    // Four toasts came at 0, 1, 2 and 3 s. The first was pushed out by the limit of three.
    EXPECT_THAT(ids(), ElementsAre(2, 3, 4));
    send(Message::ToastDismissed{3});
    // The clock reaches 5.45 s, when toast 2 is 4.45 s old and still there, with frames wanted for
    // its leaving. At 5.7 s it is 4.7 s old and gone, while toast 4 is only 2.7 s old.
    ui().advance(1450ms);
    EXPECT_THAT(ids(), ElementsAre(2, 4));
    EXPECT_TRUE(wants_frames());
    ui().advance(250ms);
    EXPECT_THAT(ids(), ElementsAre(4));
}

TEST_F(Window, AsksForFramesUntilAPageChangeHasComeToRest) {
    start();
    EXPECT_FALSE(wants_frames());
    send(Message::PageSelected{Page::Downloads});
    EXPECT_EQ(state().previous_page, Page::Home);
    EXPECT_EQ(tween_value(state().page_enter, state().anim_clock), 0);
    // The motion still runs at 270 ms and has to be over by 320 ms.
    ui().advance(270ms);
    EXPECT_TRUE(wants_frames());
    ui().advance(50ms);
    EXPECT_FALSE(wants_frames());
    EXPECT_EQ(tween_value(state().page_slide, state().anim_clock), 3);

    send(Message::ReducedMotionToggled{true});
    send(Message::PageSelected{Page::Home});
    EXPECT_EQ(state().page_enter.duration, 91ms);
    // The page change has only just begun, but a closed window must not ask for frames.
    send(Message::ClosePressed{});
    EXPECT_FALSE(wants_frames());
}

TEST_F(Window, FadesOneOverlayOutBehindTheNext) {
    start();
    send(Message::OverlayToggled{Overlay::PatchNotes});
    ui().advance(300ms);
    send(Message::OverlayToggled{Overlay::Notifications});
    EXPECT_EQ(state().closing_overlay, Overlay::PatchNotes);
    // No time has passed since the switch, so the old overlay is still fully visible and the new
    // one not at all.
    EXPECT_EQ(fade_value(state().closing_overlay_fade, state().anim_clock), 1);
    EXPECT_EQ(fade_value(state().overlay_fade, state().anim_clock), 0);
    ui().advance(300ms);
    EXPECT_FALSE(state().closing_overlay);

    send(Message::OverlayToggled{Overlay::Notifications});
    EXPECT_EQ(state().closing_overlay, Overlay::Notifications);
    send(Message::OverlayToggled{Overlay::Notifications});
    EXPECT_FALSE(state().closing_overlay) << "reopened before it had gone";
}

TEST_F(Window, TurnsTheCarouselAfterEightSecondsOfBeingWatched) {
    start();
    sign_in();
    // Watched time adds up to 7 s here. The hover and the other page add nothing, so 700 ms more
    // gives 7.7 s and no turn, and another 500 ms gives 8.2 s and one turn.
    ui().advance(7s);
    send(Message::CarouselHovered{true});
    ui().advance(5s);
    EXPECT_EQ(state().carousel_index, 0);

    // The pointer leaves for another page without the carousel's hearing of it.
    send(Message::PageSelected{Page::Game});
    ui().advance(5s);
    send(Message::PageSelected{Page::Home});
    ui().advance(700ms);
    EXPECT_EQ(state().carousel_index, 0);
    ui().advance(500ms);
    EXPECT_EQ(state().carousel_index, 1);
    EXPECT_LT(state().carousel_timer, 1);
}

TEST_F(Window, ProgressGlidesUpButDropsAtOnce) {
    start();
    state().transfer = TransferSnapshot{.bytes_done = 1'000'000};
    // The frame comes an hour late, yet the value covers only about 59 per cent of the way,
    // because the step is cut short.
    send(Message::Frame{state().last_frame + 1h});
    EXPECT_NEAR(state().smoothed_bytes, 593'430, 1) << "a frame counts for 0.1 s at most";
    ui().advance(2s);
    // The value has to land exactly on its target; if it only came ever closer, frames would be
    // wanted for ever.
    EXPECT_EQ(state().smoothed_bytes, 1'000'000);
    EXPECT_FALSE(wants_frames());

    state().transfer.reset();
    // No time passes in this frame, so reaching 0 shows that a drop is not smoothed.
    send(Message::Frame{state().last_frame});
    EXPECT_EQ(state().smoothed_bytes, 0);
}

} // namespace
} // namespace torvyn::test
