/*
 * Pairs the members and values of the settings types with the JSON keys and words that stand for
 * them on disk. The two functions at the end pass a whole Settings through the json templates,
 * which pick these tables by type for both writing and reading. Renaming a key or a word here
 * therefore cuts the tie to files that users have already saved.
 */
#include "settings/settings_json.h"

#include "base/json_record.h"

namespace torvyn {

// Kept as words, so the enumerators may be reordered without changing what a saved file means.
template <>
inline constexpr auto json::layout<OnGameLaunch> = std::array{
    json::name("tray", OnGameLaunch::Tray),
    json::name("open", OnGameLaunch::Open),
    json::name("quit", OnGameLaunch::Quit),
};

template <>
inline constexpr auto json::layout<ReduceMotion> = std::array{
    json::name("system", ReduceMotion::System),
    json::name("on", ReduceMotion::On),
    json::name("off", ReduceMotion::Off),
};

// The words differ from the enumerators: MapScene is written as "vashel". They have to stay as
// they are, since a word that is not listed makes a saved file unreadable.
template <>
inline constexpr auto json::layout<BackdropMood> = std::array{
    json::name("order", BackdropMood::FactionA),
    json::name("vashel", BackdropMood::MapScene),
    json::name("empire", BackdropMood::FactionB),
};

// A history entry that lacks one of these keys spoils the whole text, not just that entry.
template <>
inline constexpr auto json::layout<HistoryEntry> = json::Fields{
    json::required("version", &HistoryEntry::version),
    json::required("what", &HistoryEntry::what),
    json::required("at", &HistoryEntry::at),
};

template <>
inline constexpr auto json::layout<GameSettings> = json::Fields{
    json::optional("installParent", &GameSettings::install_parent),
    json::optional("desktopShortcut", &GameSettings::desktop_shortcut),
    json::optional("startMenuShortcut", &GameSettings::start_menu_shortcut),
    json::optional("shortcuts", &GameSettings::shortcuts),
    json::optional("launchOptions", &GameSettings::launch_options),
    json::optional("history", &GameSettings::history),
};

// A new member of Settings needs a row here too, or its value is lost between one start and the
// next. With an optional key, files saved before the row was added can still be read.
template <>
inline constexpr auto json::layout<Settings> = json::Fields{
    json::optional("automaticUpdates", &Settings::automatic_updates),
    json::optional("launchOnStartup", &Settings::launch_on_startup),
    json::optional("startMinimised", &Settings::start_minimised),
    json::optional("closeToTray", &Settings::close_to_tray),
    json::optional("onGameLaunch", &Settings::on_game_launch),
    json::optional("limitDownload", &Settings::limit_download),
    json::optional("limitMbps", &Settings::limit_mbps),
    json::optional("pauseWhilePlaying", &Settings::pause_while_playing),
    json::optional("notifyDownload", &Settings::notify_download),
    json::optional("notifyUpdate", &Settings::notify_update),
    json::optional("notifyFriend", &Settings::notify_friend),
    json::optional("notifyInGame", &Settings::notify_in_game),
    json::optional("sounds", &Settings::sounds),
    json::optional("volume", &Settings::volume),
    json::optional("reduceMotion", &Settings::reduce_motion),
    json::optional("movingArt", &Settings::moving_art),
    json::optional("interfaceSize", &Settings::interface_size),
    json::optional("backdropMood", &Settings::backdrop_mood),
    json::optional("themePreset", &Settings::theme_preset),
    json::optional("accentOverride", &Settings::accent_override),
    json::optional("density", &Settings::density),
    json::optional("staySignedIn", &Settings::stay_signed_in),
    json::optional("lastProfile", &Settings::last_profile),
    json::optional("catalog", &Settings::catalog),
    json::optional("selected", &Settings::selected),
    json::optional("news", &Settings::news),
    json::optional("seenClient", &Settings::seen_client),
    json::optional("eulaAccepted", &Settings::eula_accepted),
    json::optional("games", &Settings::games),
    json::optional("gamesFolder", &Settings::games_folder),
    json::optional("defaultsVersion", &Settings::defaults_version),
};

std::optional<std::string> serialize_settings(const Settings& settings) {
    return json::to_pretty_text(settings);
}

// Ranges are not looked at here: a "volume" of 150 fits its eight bits and comes back as 150,
// above MAX_VOLUME, until normalise_settings runs.
std::optional<Settings> deserialize_settings(std::string_view text) {
    return json::from_text<Settings>(text);
}

} // namespace torvyn
