/*
 * Loads, repairs and saves the launcher's settings, and gives access to those of a single game.
 * load_settings always yields usable settings: it reads and decodes the file, falls back to the
 * defaults, normalises the values and last settles the games folder. Reading a game's settings
 * gives a filled-in copy, while changing them goes through a reference into the stored map.
 */
#include "settings/settings.h"

#include <algorithm>

#include "base/text.h"
#include "platform/folders.h"
#include "settings/settings_json.h"

namespace torvyn {
namespace {

constexpr std::array DENSITIES = {"comfortable", "compact"};
constexpr std::array THEME_PRESETS = {"obsidian", "crimson", "vashel", "custom"};

template <typename T>
void reset_unless_listed(T& value, const auto& allowed, const T& fallback) {
    if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) value = fallback;
}

bool is_hex_color(std::string_view text) {
    // Accepts only the long form: "#1a2b3c" passes, "#fff" does not.
    return text.size() == 7 && text.starts_with('#') &&
           std::ranges::all_of(text.substr(1), is_ascii_hex_digit);
}

// Games that an earlier launcher installed in its default folder must stay in sight.
Path settle_games_folder() {
    const Path older = get_fallback_games_dir();
    const auto entries = system_files().list(older);
    // An older folder that is empty or cannot be listed does not count, and the default is chosen
    // instead.
    return entries && !entries->empty() ? older : choose_default_games_dir();
}

} // namespace

Settings make_default_settings() {
    return {};
}

// Brings each checked value back into its range or list without rejecting the rest, so one bad
// entry in the file does not cost the user the other settings.
void normalise_settings(Settings& settings) {
    const Settings defaults = make_default_settings();
    settings.limit_mbps = std::clamp(settings.limit_mbps, MIN_LIMIT_MBPS, MAX_LIMIT_MBPS);
    settings.volume = std::min(settings.volume, MAX_VOLUME);
    reset_unless_listed(settings.interface_size, INTERFACE_SIZES, defaults.interface_size);
    reset_unless_listed(settings.density, DENSITIES, defaults.density);
    reset_unless_listed(settings.theme_preset, THEME_PRESETS, defaults.theme_preset);
    // Spaces around the colour are ignored for the check only; the stored text keeps them.
    if (settings.accent_override && !is_hex_color(trim(*settings.accent_override))) {
        settings.accent_override.reset();
    }
}

Path get_settings_path() {
    return get_config_dir() / "settings.json";
}

Settings load_settings(const Path& path) {
    const auto text = system_files().read(path);
    // A file that cannot be read and one that cannot be decoded are treated alike: both lead to
    // the defaults.
    auto stored = text ? deserialize_settings(*text) : std::nullopt;
    Settings settings = std::move(stored).value_or(make_default_settings());
    normalise_settings(settings);
    if (!settings.games_folder) settings.games_folder = settle_games_folder();
    return settings;
}

IoResult<void> save_settings(const Settings& settings, const Path& path, FileSystem& files) {
    TRY(files.create_folders(path.parent_path()));
    // The text is complete before the file is touched, so a path that cannot be written as Unicode
    // leaves the earlier settings in place.
    const auto text = serialize_settings(settings);
    if (!text) return fail(IoError{IoErrorKind::InvalidData, "A path is not valid Unicode"});
    return files.replace(path, *text);
}

void save_settings_quietly(const Settings& settings, const Path& path) {
    save_settings(settings, path).ignore();
}

GameSettings get_game_settings(const Settings& settings, std::string_view game) {
    const auto found = settings.games.find(game);
    GameSettings copy = found != settings.games.end() ? found->second : GameSettings();
    // Only the copy gets the common folder. The stored entry stays without one, so the game keeps
    // following the common folder when that changes.
    if (!copy.install_parent) copy.install_parent = settings.games_folder;
    return copy;
}

GameSettings& get_game_settings_mut(Settings& settings, std::string_view game) {
    // Adds an entry with default values if the game has none. Unlike the copy above, its install
    // parent may be empty.
    return settings.games[std::string(game)];
}

std::vector<CatalogGame> get_catalog_or_builtin(const Settings& settings) {
    if (settings.catalog.empty()) return {make_builtin_catalog_entry()};
    return settings.catalog;
}

} // namespace torvyn
