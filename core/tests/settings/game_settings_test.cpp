/*
 * Checks the rules that turn stored game settings into what the launcher uses: the install folder,
 * the history, the launch arguments and the catalog. The settings are built in memory, so no
 * settings file is read or written.
 */
#include <gmock/gmock.h>

#include "platform/folders.h"
#include "settings/settings.h"

namespace torvyn {
namespace {

using testing::ElementsAre;

TEST(GameSettings, TheInstallParentIsTheGamesOwnOrTheCommonOneOrTheDefault) {
    Settings settings;
    // The lambda looks the settings up afresh on each call, so it sees every change made between
    // the checks.
    const auto parent = [&] { return get_install_parent(get_game_settings(settings, "a")); };
    EXPECT_EQ(parent(), choose_default_games_dir());

    settings.games_folder = "common";
    // Asking for the mutable entry leaves its own folder unset, so the common folder still
    // applies.
    EXPECT_EQ(get_game_settings_mut(settings, "a").install_parent, std::nullopt);
    EXPECT_EQ(parent(), "common");

    get_game_settings_mut(settings, "a").install_parent = "own";
    EXPECT_EQ(parent(), "own");
}

TEST(GameSettings, TheHistoryKeepsTheTwelveNewestEntries) {
    GameSettings game;
    for (std::uint64_t at = 1; at <= 13; ++at) {
        // Entries go in at the front. After 13 pushes the list runs from 13 down to 2, and entry 1
        // has dropped off the back.
        push_history_entry(game, {.at = at});
    }
    EXPECT_EQ(game.history.front().at, 13U);
    EXPECT_EQ(game.history.back().at, 2U);
}

TEST(GameSettings, LaunchOptionsSplitAtWhiteSpaceAlone) {
    // Quotes do not group words and stay in the arguments, while the ideographic space U+3000
    // separates like a blank or a tab.
    EXPECT_THAT(split_launch_options({.launch_options = "  -windowed\t\"a\u3000b\"\n"}),
                ElementsAre("-windowed", "\"a", "b\""));
    EXPECT_THAT(split_launch_options({.launch_options = " "}), ElementsAre());
}

TEST(GameSettings, AnOverlongLaunchOptionIsDroppedButStillCounts) {
    // There are 40 words, and only the first 32 are considered. The 257-character one is dropped
    // but uses up a place, which leaves 31 arguments, from the 256 y's to "32".
    std::string options = std::string(257, 'x') + ' ' + std::string(256, 'y');
    for (int word = 3; word <= 40; ++word) {
        options += ' ' + std::to_string(word);
    }
    const auto arguments = split_launch_options({.launch_options = options});
    ASSERT_EQ(arguments.size(), 31U);
    EXPECT_EQ(arguments.front(), std::string(256, 'y'));
    EXPECT_EQ(arguments.back(), "32");
}

TEST(GameSettings, TheBuiltInGameStandsInForAnEmptyCatalog) {
    EXPECT_THAT(get_catalog_or_builtin({}), ElementsAre(make_builtin_catalog_entry()));
    const CatalogGame other{.game = "other"};
    EXPECT_THAT(get_catalog_or_builtin({.catalog = {other}}), ElementsAre(other));
}

} // namespace
} // namespace torvyn
