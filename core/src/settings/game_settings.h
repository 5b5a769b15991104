#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"

namespace torvyn {

constexpr std::size_t HISTORY_LIMIT = 12;
constexpr std::size_t MAX_LAUNCH_OPTION_WORDS = 32;
constexpr std::size_t MAX_LAUNCH_OPTION_WORD_BYTES = 256;

struct HistoryEntry {
    /// Of the release that the transfer left installed.
    std::string version;
    /// "Installed", "Updated" or "Verified".
    std::string what;
    /// In Unix milliseconds.
    std::uint64_t at = 0;

    bool operator==(const HistoryEntry&) const = default;
};

struct GameSettings {
    /// The folder that holds the game's install folder; none for the common games folder.
    std::optional<Path> install_parent;
    bool desktop_shortcut = true;
    bool start_menu_shortcut = true;
    /// Files that are deleted with the game.
    std::vector<Path> shortcuts;
    std::string launch_options;
    /// Newest first.
    std::vector<HistoryEntry> history;

    bool operator==(const GameSettings&) const = default;
};

/// The install parent of what `get_game_settings` gave, or else the default games folder.
Path get_install_parent(const GameSettings& game);

void push_history_entry(GameSettings& game, HistoryEntry entry);

/// The launch options as arguments. Only white space separates them; quotes mean nothing.
std::vector<std::string> split_launch_options(const GameSettings& game);

} // namespace torvyn
