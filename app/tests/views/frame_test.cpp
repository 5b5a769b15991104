/*
 * Checks what surrounds the pages: the rail and its marker, the top bar, overlays, toasts and the
 * splash. Tests arrange an AppState, press or change something, and read the messages, the bounds
 * of controls or, for the marker, the rendered pixels. Where motion matters, change is given the
 * time that may pass; without it the tests expect things to have come to rest.
 */
#include <gtest/gtest.h>

#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;

// Downloads is the page the marker starts from, which the glide test relies on.
void arrange_shell(AppState& state) {
    arrange_player(state);
    state.page = Page::Downloads;
}

Arrange go_to(Page page) {
    return [page](AppState& state) { state.page = page; };
}

// The top of the rail's marker, which is all that is orange at the window's left edge.
int find_marker(Stage& stage) {
    const toolkit::Image picture = stage.render();
    int y = 0;
    // Walks down the leftmost column to the first pixel with a strong red. Without a marker the
    // result is the height of the picture, which matches no entry.
    while (y < picture.height() && picture.pixel(0, y).red < 128) {
        ++y;
    }
    return y;
}

TEST(Rail, LeadsToEveryPageWithItsMarkerBesideTheEntry) {
    Stage stage(arrange_shell, {{960, 600}});
    const std::pair<Page, float> entries[] = {
        {Page::Home, 64},       {Page::Library, 112},  {Page::Game, 177},
        {Page::Downloads, 492}, {Page::Settings, 540},
    };
    for (const auto& [page, top] : entries) {
        // Home starts at 64 and Library at 112, so 47 below the top is the last row that still
        // belongs to the entry.
        stage.click({36, top + 47});
        const auto messages = stage.take_messages();
        // Stops the test here if the count is wrong, because the next line reads the first
        // message.
        ASSERT_EQ(messages.size(), 1U);
        EXPECT_EQ(messages[0]->get_if<Message::PageSelected>()->page, page);

        stage.change(go_to(page));
        // The marker begins 14 below the top of its entry, so for Home it is found at 64 + 14 =
        // 78.
        EXPECT_EQ(find_marker(stage), top + 14);
    }
}

TEST(Rail, LetsItsMarkerGlideOverTheEntriesBetween) {
    Stage stage(arrange_shell, {{960, 600}});
    // After 5 ms the marker has left Downloads at 492 + 14 = 506 but is not yet up at Game, 177 +
    // 14 = 191. A jump would already have put it at 78.
    stage.change(go_to(Page::Home), 5ms);
    EXPECT_GT(find_marker(stage), 191);
    EXPECT_LT(find_marker(stage), 506);
}

TEST(TopBar, KeepsEveryButtonWithinReachBesideALongName) {
    Stage stage(find_scene("shell-long-names").arrange, {{960, 600}, 1.25F});
    // The argument serves only to name the message type, which saves spelling out the template
    // call for a lambda.
    const auto works = [&]<typename Kind>(Kind) {
        return stage.press_for<Kind>(stage.find_kind<Kind>()).has_value();
    };
    EXPECT_TRUE(works(Message::TitleBarDragged{}));
    EXPECT_TRUE(works(Message::MinimizePressed{}));
    EXPECT_TRUE(works(Message::MaximizePressed{}));
    EXPECT_TRUE(works(Message::ClosePressed{}));
    EXPECT_EQ(stage.find_kind<Message::ClosePressed>()->bounds.width, 46);

    const auto account = stage.press_for<Message::SettingsSectionSelected>(std::string(32, 'W'));
    EXPECT_EQ(account.value().section, SettingsSection::Account);
    // Its label is the number of friends who are online.
    EXPECT_EQ(stage.press_for<Message::OverlayToggled>("2").value().overlay, Overlay::Friends);
}

TEST(RootView, ShowsAnOverlayOnlyOverTheShellButToastsOverEverything) {
    Stage stage([](AppState& state) {
        arrange_shell(state);
        state.overlay = Overlay::Notifications;
    });
    EXPECT_TRUE(stage.find_kind<Message::OverlayClosed>());

    stage.change([](AppState& state) {
        // Without a session the shell goes away while the overlay stays set in the state, so the
        // view itself has to leave it out.
        state.session_token.reset();
        push_toast(state, "First", "", ToastKind::Info);
        push_toast(state, "Second", "", ToastKind::Info);
    });
    EXPECT_FALSE(stage.find_kind<Message::OverlayClosed>());
    EXPECT_EQ(stage.press_for<Message::ToastDismissed>("Second").value().id, 2U);
}

TEST(Toast, SinksAsItFadesOutUnlessMotionIsReduced) {
    const auto measure_drop = [](ReduceMotion motion, Duration time_left) {
        Stage stage([=](AppState& state) { state.settings.reduce_motion = motion; });
        stage.change([](AppState& state) { push_success_toast(state, "Saved", ""); }, 4s);
        const float place = stage.find("Saved")->bounds.y;
        // The first measurement is taken at 4 s and this one at time_left before 4.5 s. With 95 ms
        // left, another 405 ms go by and the toast has sunk by about 4.
        stage.change([](AppState&) {}, 500ms - time_left);
        return stage.find("Saved")->bounds.y - place;
    };
    EXPECT_NEAR(measure_drop(ReduceMotion::System, 95ms), 4, 0.5);
    EXPECT_EQ(measure_drop(ReduceMotion::On, 33ms), 0);
}

TEST(Splash, NamesTheStudioAndTakesEveryPress) {
    Stage stage([](AppState& state) {
        state.brand.studio_name = "Studio NordStudioStudio";
        // Dated back on the state's own animation clock, which puts the view 1.5 s into the splash
        // without waiting.
        state.splash_started = state.anim_clock - 1500ms;
    });
    EXPECT_TRUE(stage.shows("Studio Nord"));
    // Aimed at the place of the close button, yet the splash is what answers.
    EXPECT_TRUE(stage.press_for<Message::SplashSkipped>(stage.find_kind<Message::ClosePressed>()));
}

} // namespace
} // namespace torvyn::test
