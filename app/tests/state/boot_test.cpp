/*
 * Starts the client under different options and stored settings, and checks what it selects, shows
 * and announces. Several tests start it more than once, because what matters is what one run
 * leaves behind for the next. Settings are stored before the start that is to read them. Taking
 * the toasts also empties them, so each check sees only what came since the last.
 */
#include "scenario.h"

namespace torvyn::test {
namespace {

using Boot = Scenario;

CatalogGame make_entry(const std::string& id, const std::string& folder) {
    return {.game = id, .title = id, .folder = folder};
}

TEST_F(Boot, OpensTheWindowAndKeepsTheNewsForAStartWithoutAConnection) {
    start();
    ASSERT_TRUE(desktop().window);
    EXPECT_EQ(desktop().title, "Torvyn Client");
    EXPECT_EQ(desktop().window_options.size.width, 1320);
    EXPECT_EQ(status(), GameStatus::AccessUnconfirmed);
    const auto news = state().news;
    ASSERT_FALSE(news.empty());

    // With the studio stopped, the news can only come from what the first start kept.
    studio.stop();
    start({.window_size = toolkit::Size{1000, 700}});
    EXPECT_EQ(desktop().window_options.size.width, 1000);
    EXPECT_EQ(state().news, news);
    EXPECT_THAT(take_toasts(), IsEmpty());
}

TEST_F(Boot, SelectsTheGameAskedForThenTheRememberedOneThenTheBuiltInOne) {
    struct Row {
        std::optional<std::string> play;
        std::string remembered;
        std::string selected;
    };
    // The game asked for wins if the catalog has it, then the remembered one, then kestrune. The
    // last row names an entry that exists, but its folder climbs out of the games folder, so it is
    // dropped and both choices fail.
    const Row rows[] = {
        {"second", "first", "second"},
        {"unknown", "first", "first"},
        {std::nullopt, "gone", "kestrune"},
        {"escape", "escape", "kestrune"},
    };
    for (const Row& row : rows) {
        store_settings([&](Settings& settings) {
            settings.selected = row.remembered;
            settings.catalog = {make_entry("first", "First"), make_entry("second", "Second"),
                                make_entry("escape", "../../Windows")};
            // Stored under the game that is expected to win, so the input line shows that this
            // game's own options were loaded.
            get_game_settings_mut(settings, row.selected).launch_options = "-" + row.selected;
        });
        start({.play = row.play});
        EXPECT_EQ(state().selected_game.game, row.selected);
        EXPECT_EQ(state().launch_args_input, "-" + row.selected);
        // Asking for a game opens its page even when the name is unknown and another game is
        // selected.
        EXPECT_EQ(state().page, row.play ? Page::Game : Page::Home);
        EXPECT_THAT(state().catalog, SizeIs(2));
        stop();
    }
}

TEST_F(Boot, GreetsANewInstallWithTheSplashUnlessMotionIsReduced) {
    start({.post_install = true});
    // Together with the next step this places the end of the splash between 1.9 and 2.1 seconds.
    ui().advance(1900ms);
    EXPECT_TRUE(state().splash_started);
    ui().advance(200ms);
    EXPECT_FALSE(state().splash_started);
    EXPECT_THAT(take_toasts(), IsEmpty());

    send(Message::ReducedMotionToggled{true});
    start({.post_install = true});
    EXPECT_FALSE(state().splash_started);
}

TEST_F(Boot, AnnouncesAnUpdateOnceAndOnlyWhenTheWindowOpens) {
    store_settings([](Settings& settings) { settings.seen_client = "1.0.4"; });
    // A start that installs neither announces the update nor marks it as seen, so the announcement
    // is still due.
    start({.install = true});
    EXPECT_THAT(take_toasts(), IsEmpty());
    EXPECT_EQ(stored_settings().seen_client, "1.0.4");

    start({.background = true, .post_install = true});
    EXPECT_FALSE(desktop().window || state().splash_started);
    EXPECT_THAT(take_toasts(), IsEmpty());
    // The background start had no window to show the toast in; opening one from the tray brings it
    // out.
    ui().click_tray();
    ui().advance(200ms);
    EXPECT_THAT(
        take_toasts(), ElementsAre("Success: Update complete / Torvyn Client 1.0.5 is ready."));

    start();
    EXPECT_THAT(take_toasts(), IsEmpty());
}

} // namespace
} // namespace torvyn::test
