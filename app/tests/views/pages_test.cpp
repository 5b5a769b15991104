/*
 * Checks the home, library, game and downloads pages against states made from samples. on_page
 * arranges a page with a game status and, if wanted, further content; a Stage then shows it, and
 * tests read texts and bounds or press controls and look into the messages. Several tests keep one
 * stage and change its state step by step, so later checks build on what earlier steps have set.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "scenes/samples.h"
#include "scenes/scenes.h"
#include "views/rail.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using enum GameStatus;

// Turns the width wanted for the page into that of the window, of which the rail takes RAIL_WIDTH.
Display page_of_width(float width) {
    return {{width + RAIL_WIDTH, 780}};
}

TEST(HomePage, LetsTheOldSlideFadeOutBeforeTheNewOneComes) {
    const std::pair<ReduceMotion, Duration> cases[] = {
        {ReduceMotion::System, 140ms},
        {ReduceMotion::On, 49ms},
    };
    for (const auto& [motion, fade_out] : cases) {
        Stage stage(on_page(Page::Home));
        stage.change([reduce = motion](AppState& state) { state.settings.reduce_motion = reduce; });
        const float games = stage.find("Your games")->bounds.y;

        // Stops one millisecond short of the fade's end, 139 ms with full motion and 48 ms with
        // reduced, when the old slide must still be there. The empty change after it adds the last
        // one.
        stage.change([](AppState& state) { state.carousel_index = 2; }, fade_out - 1ms);
        EXPECT_TRUE(stage.shows("Join the Discord"));
        stage.change([](AppState&) {}, 1ms);
        EXPECT_FALSE(stage.shows("Join the Discord"));
        EXPECT_EQ(stage.press_for<Message::LinkOpened>("Create account").value().key, "join");
        // The place of what follows must not shift, so the carousel has to keep its height when
        // the slides change.
        EXPECT_EQ(stage.find("Your games")->bounds.y, games);
    }
}

TEST(HomePage, ReportsThePointerOverTheCarouselAndAPressOnADot) {
    Stage stage(on_page(Page::Home));
    // Takes the first message after the move, and at throws if there is none. The call inside the
    // carousel has to come first, since the pointer can only leave what it has entered.
    const auto hovers_at = [&](toolkit::Point point) {
        stage.move_pointer(point);
        return stage.take_messages().at(0)->get_if<Message::CarouselHovered>()->hovered;
    };
    EXPECT_TRUE(hovers_at(stage.find("Join the Discord")->bounds.center()));
    EXPECT_FALSE(hovers_at({600, 700}));
    // The dot answers to the name of its slide, and the index counts from zero, so 2 is the third
    // slide.
    EXPECT_EQ(stage.press_for<Message::CarouselSlideSelected>("Playtests").value().index, 2U);
}

TEST(HomePage, ShowsThreeDispatchesWithTheirAgeWhereItIsKnown) {
    Stage stage(on_page(Page::Home, Ready, arrange_content));
    EXPECT_TRUE(stage.shows("DISPATCH  /  3H AGO"));
    // The bare word belongs to a dispatch whose age is not known.
    EXPECT_TRUE(stage.shows("DISPATCH"));
    EXPECT_FALSE(stage.shows("A first look at the winter pass"));
    EXPECT_EQ(stage.press_for<Message::ArticleOpened>("How a siege is won").value().url, "siege");
}

TEST(HomePage, ScrollsByItsThumbAndUnderATopBarThatStillWorks) {
    Stage stage(on_page(Page::Home, Ready, arrange_content));
    const float news = stage.find("News")->bounds.y;
    stage.move_pointer({1315, 200});
    stage.press_pointer();
    // Pulling the thumb down by 500 moves the content up, which is why the heading has to end up
    // more than 200 higher.
    stage.move_pointer({1315, 700});
    stage.release_pointer();
    EXPECT_LT(stage.find("News")->bounds.y, news - 200);

    EXPECT_TRUE(stage.press_for<Message::SettingsSectionSelected>("Maren"));
    // The same distance from the left as the thumb, but within the top bar, where the close button
    // must win over the scrolled page.
    stage.click({1315, 20});
    EXPECT_TRUE(stage.take_messages().at(0)->is<Message::ClosePressed>());
}

TEST(LibraryPage, OpensTheGameFromItsCoverAndPlaysFromItsButton) {
    Stage stage(on_page(Page::Library, Ready, arrange_long_content));
    const auto cover = stage.find_kind<Message::GameSelected>();
    EXPECT_EQ(stage.press_for<Message::GameSelected>(cover).value().game,
              make_builtin_catalog_entry().game);
    EXPECT_TRUE(stage.press_for<Message::PlayPressed>("PLAY"));
    // Long content must not push the button out past the right edge of the cover.
    EXPECT_LE(stage.find("PLAY")->bounds.right(), cover->bounds.right());
}

// The pairs 915 / 916 and 1195 / 1196 lie either side of the widths at which a card appears.
// Capitals mark the card and ordinary letters the menu entry, so each line checks that an entry is
// in one place and not in both.
TEST(GamePage, MovesEntriesFromItsMenuToSideCardsAsItWidens) {
    const std::tuple<float, bool, bool> cases[] = {
        {915, false, false}, {916, true, false}, {1195, true, false}, {1196, true, true}};
    for (const auto& [width, notes_card, media_card] : cases) {
        SCOPED_TRACE(width);
        Stage stage(find_scene("game-menu").arrange, page_of_width(width));
        EXPECT_EQ(stage.shows("PATCH NOTES"), notes_card);
        EXPECT_EQ(stage.shows("Patch notes"), !notes_card);
        EXPECT_EQ(stage.shows("MEDIA"), media_card);
        EXPECT_EQ(stage.shows("Media"), !media_card);
    }
}

TEST(GamePage, OffersInItsMenuOnlyWhatTheStatusAllows) {
    const std::tuple<GameStatus, bool, bool> cases[] = {
        {NotInstalled, false, false},
        {Running, false, true},
        {UpdateReady, true, true},
        {Ready, true, true},
    };
    // A running game counts as installed, so its folder can be opened and it can be uninstalled,
    // but its files cannot be verified meanwhile.
    for (const auto& [status, verifiable, installed] : cases) {
        Stage stage(on_page(Page::Game, status));
        stage.change([](AppState& state) { state.actions_menu_open = true; });
        EXPECT_EQ(stage.find_kind<Message::VerifyPressed>().has_value(), verifiable);
        EXPECT_EQ(stage.find_kind<Message::OpenInstallFolderPressed>().has_value(), installed);
        EXPECT_EQ(stage.shows("Uninstall"), installed);
    }
}

TEST(GamePage, ClosesItsMenuOnAPressOutsideItOnly) {
    Stage stage(find_scene("game-menu").arrange);
    EXPECT_EQ(stage.press_for<Message::OverlayToggled>("Uninstall").value().overlay,
              Overlay::UninstallGame);
    const toolkit::Rect entry = stage.find_kind<Message::VerifyPressed>()->bounds;
    // Three pixels left of an entry is still within the menu, so the press sends nothing and does
    // not close it.
    stage.click({entry.x - 3, entry.y + 20});
    EXPECT_TRUE(stage.take_messages().empty());
    // While the menu is open, a press on PLAY closes it and does not start the game. Once the menu
    // begins to fade, the same press plays again.
    EXPECT_TRUE(stage.press_for<Message::ActionsMenuToggled>("PLAY"));

    stage.change([](AppState& state) { state.actions_menu_open = false; }, 20ms);
    EXPECT_TRUE(stage.shows("Uninstall"));
    EXPECT_TRUE(stage.press_for<Message::PlayPressed>("PLAY"));
}

TEST(GamePage, NamesTheVersionOnlyOnceAccessIsConfirmed) {
    Stage stage(on_page(Page::Game, UpdateReady));
    EXPECT_TRUE(stage.shows("0.10.0   /   1.31 GB DOWNLOAD"));
    // The changes add up on one stage: the running game replaces the offered version by the
    // installed one, and the failed catalog then hides that too although the game still runs.
    stage.change([](AppState& state) { state.game_running = true; });
    EXPECT_TRUE(stage.shows(INSTALLED_VERSION));
    stage.change([](AppState& state) { state.catalog_failed = true; });
    EXPECT_FALSE(stage.shows(INSTALLED_VERSION));
}

TEST(GamePage, SendsOnlyKeysThatTheTableOfLinksHas) {
    Stage stage(on_page(Page::Game, Ready, [](AppState& state) {
        // The first value is a key in the table of links and is sent as it is. The second is a
        // whole address and no key, so the button falls back to "journey".
        state.brand.discord_link = "support";
        state.brand.youtube_link = "https://example.com/";
    }));
    EXPECT_EQ(stage.press_for<Message::LinkOpened>("Discord").value().key, "support");
    EXPECT_EQ(stage.press_for<Message::LinkOpened>("YouTube").value().key, "journey");
    EXPECT_EQ(
        stage.press_for<Message::BackdropSelected>("VASHEL").value().mood, BackdropMood::MapScene);
}

TEST(DownloadsPage, ShowsTheControlsOfItsStatus) {
    const std::tuple<GameStatus, const char*, bool, bool, bool> cases[] = {
        {NotInstalled, "KESTRUNE is not installed on this PC", false, false, false},
        {Running, "KESTRUNE 0.10.0 is installed", false, false, false},
        {UpdateReady, "KESTRUNE 0.9.2 is installed; an update is ready", true, false, false},
        {PlacingFiles, "PLACING FILES  /  0.10.0", false, true, false},
        {Paused, "PAUSED  /  0.10.0", false, false, true},
    };
    for (const auto& [status, line, verify, pause, resume] : cases) {
        SCOPED_TRACE(line);
        Stage stage(on_page(Page::Downloads, status));
        EXPECT_TRUE(stage.shows(line));
        EXPECT_EQ(stage.find_kind<Message::VerifyPressed>().has_value(), verify);
        EXPECT_EQ(stage.find_kind<Message::PausePressed>().has_value(), pause);
        EXPECT_EQ(stage.find_kind<Message::ResumePressed>().has_value(), resume);
        // Cancelling goes with either of the other two controls: beside Pause while files are
        // placed, beside Resume while paused.
        EXPECT_EQ(stage.find_kind<Message::CancelTransferPressed>().has_value(), pause || resume);
    }
}

TEST(DownloadsPage, WritesItsFiguresAtTheirEdges) {
    // Each row replaces the whole snapshot. At 60 s the minutes begin, with seconds padded to two
    // digits, and at 3600 s the hours, which drop the seconds. A total of 0 has to give 0%
    // although there is nothing to divide by.
    const std::pair<TransferSnapshot, const char*> cases[] = {
        {{}, "Estimating..."},
        {{.eta_secs = 59}, "59s"},
        {{.eta_secs = 60}, "1m 00s"},
        {{.eta_secs = 3599}, "59m 59s"},
        {{.eta_secs = 3600}, "1h 00m"},
        {{.bytes_total = 0}, "0%"},
        {{.bytes_total = 1000}, "1000 B of 1000 B"},
    };
    Stage stage(on_page(Page::Downloads, Downloading));
    for (const auto& [transfer, figure] : cases) {
        stage.change([snapshot = transfer](AppState& state) { state.transfer = snapshot; });
        EXPECT_TRUE(stage.shows(figure)) << figure;
    }
    stage.change([](AppState& state) { state.speed_samples = {150}; });
    EXPECT_TRUE(stage.shows("150 MB/s"));
    // The figure is the top of the scale: 150 still fits under 150, while 151 needs the next step,
    // 200. The NaN in front must not spoil the search for the largest sample.
    stage.change([](AppState& state) { state.speed_samples = {std::nanf(""), 151, 3}; });
    EXPECT_TRUE(stage.shows("200 MB/s"));
}

TEST(DownloadsPage, ListsTheEightNewestInstallsNewestFirst) {
    Stage stage(on_page(Page::Downloads, Ready, arrange_content));
    std::vector<std::string> versions = stage.texts();
    // Keeps the version lines of the list, in the order in which the page shows them.
    std::erase_if(versions, [](const std::string& text) { return !text.starts_with("0.8."); });
    ASSERT_EQ(versions.size(), 8U);
    // From 0.8.12 down to 0.8.5 makes eight. Sorted as plain text, 0.8.12 would not rank as newer
    // than 0.8.5.
    EXPECT_EQ(versions.front(), "0.8.12");
    EXPECT_EQ(versions.back(), "0.8.5");
}

} // namespace
} // namespace torvyn::test
