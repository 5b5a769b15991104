#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/catalog.h"
#include "api/profile.h"
#include "news/news.h"
#include "platform/files.h"
#include "settings/game_settings.h"

namespace torvyn {

constexpr std::uint32_t MIN_LIMIT_MBPS = 1;
constexpr std::uint32_t MAX_LIMIT_MBPS = 2000;
constexpr std::uint32_t DEFAULT_LIMIT_MBPS = 50;
constexpr std::uint8_t MAX_VOLUME = 100;
constexpr std::uint8_t DEFAULT_VOLUME = 40;
constexpr std::array<std::uint16_t, 4> INTERFACE_SIZES = {90, 100, 110, 125};
constexpr std::uint32_t DEFAULTS_VERSION = 2;

/// What the window does when a game starts.
enum class OnGameLaunch : std::uint8_t { Tray, Open, Quit };

/// Only `On` reduces motion.
enum class ReduceMotion : std::uint8_t { System, On, Off };

enum class BackdropMood : std::uint8_t { FactionA, MapScene, FactionB };

/// The user's preferences, and what the launcher remembers for its next start.
struct Settings {
    bool automatic_updates = true;
    bool launch_on_startup = false;
    /// A start at sign-in to Windows opens no window.
    bool start_minimised = true;
    bool close_to_tray = true;
    OnGameLaunch on_game_launch = OnGameLaunch::Tray;

    bool limit_download = false;
    /// In megabytes of 1,000,000 bytes per second.
    std::uint32_t limit_mbps = DEFAULT_LIMIT_MBPS;
    bool pause_while_playing = true;

    bool notify_download = true;
    bool notify_update = true;
    bool notify_friend = true;
    bool notify_in_game = false;
    bool sounds = true;
    /// In percent.
    std::uint8_t volume = DEFAULT_VOLUME;

    ReduceMotion reduce_motion = ReduceMotion::System;
    bool moving_art = true;
    /// In percent.
    std::uint16_t interface_size = 100;
    BackdropMood backdrop_mood = BackdropMood::FactionA;
    std::string theme_preset = "obsidian";
    /// "#" and six hexadecimal digits, perhaps with white space around them.
    std::optional<std::string> accent_override;
    std::string density = "comfortable";

    bool stay_signed_in = true;
    std::optional<Profile> last_profile;
    std::vector<CatalogGame> catalog;
    /// The id of the selected game.
    std::optional<std::string> selected;
    std::vector<NewsItem> news;
    /// The launcher version that last ran.
    std::string seen_client;
    std::string eula_accepted;

    /// By game id.
    std::map<std::string, GameSettings, std::less<>> games;
    /// Always present after `load_settings`.
    std::optional<Path> games_folder;
    std::uint32_t defaults_version = DEFAULTS_VERSION;

    bool operator==(const Settings&) const = default;
};

Settings make_default_settings();

/// Brings every value into its range.
void normalise_settings(Settings& settings);

Path get_settings_path();

/// Normalised, and with a games folder. A file that is missing or broken gives the defaults.
Settings load_settings(const Path& path);

/// A failure leaves the earlier file whole.
IoResult<void> save_settings(const Settings& settings, const Path& path,
                             FileSystem& files = system_files());
void save_settings_quietly(const Settings& settings, const Path& path);

/// A game's settings or the defaults, with the games folder in place of a missing install parent.
GameSettings get_game_settings(const Settings& settings, std::string_view game);

/// The stored settings of a game, which get the defaults when it has none yet.
GameSettings& get_game_settings_mut(Settings& settings, std::string_view game);

/// The remembered catalog, or the built-in game when that is empty.
std::vector<CatalogGame> get_catalog_or_builtin(const Settings& settings);

} // namespace torvyn
