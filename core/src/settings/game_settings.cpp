/*
 * Works on the settings of a single game: its install parent, its history and its launch options,
 * the last two kept within fixed limits.
 */
#include "settings/game_settings.h"

#include "base/text.h"
#include "platform/folders.h"

namespace torvyn {

Path get_install_parent(const GameSettings& game) {
    return game.install_parent ? *game.install_parent : choose_default_games_dir();
}

void push_history_entry(GameSettings& game, HistoryEntry entry) {
    game.history.insert(game.history.begin(), std::move(entry));
    if (game.history.size() > HISTORY_LIMIT) game.history.resize(HISTORY_LIMIT);
}

std::vector<std::string> split_launch_options(const GameSettings& game) {
    auto words = split_words(game.launch_options);
    // Words are counted before long ones are dropped, so with 40 words, of which the third has 300
    // bytes, 31 remain.
    if (words.size() > MAX_LAUNCH_OPTION_WORDS) words.resize(MAX_LAUNCH_OPTION_WORDS);
    std::erase_if(words, [](auto word) { return word.size() > MAX_LAUNCH_OPTION_WORD_BYTES; });
    return {words.begin(), words.end()};
}

} // namespace torvyn
