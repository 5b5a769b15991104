#pragma once

#include <string>
#include <vector>

#include "base/json_record.h"

namespace torvyn {

/// The names of a game's art. Each may be empty.
struct Art {
    std::string cover;
    std::string logo;
    std::string icon;

    bool operator==(const Art&) const = default;
};

struct PlatformRelease {
    std::string platform;
    std::string version;

    bool operator==(const PlatformRelease&) const = default;
};

struct CatalogGame {
    /// The game's id.
    std::string game;
    std::string title;
    /// The name of the game's install folder and of its folder in Saved Games.
    std::string folder;
    Art art;
    std::vector<PlatformRelease> platforms;

    bool operator==(const CatalogGame&) const = default;
};

template <>
inline constexpr auto json::layout<Art> = json::Fields{
    json::optional("cover", &Art::cover),
    json::optional("logo", &Art::logo),
    json::optional("icon", &Art::icon),
};

template <>
inline constexpr auto json::layout<PlatformRelease> = json::Fields{
    json::required("platform", &PlatformRelease::platform),
    json::required("version", &PlatformRelease::version),
};

template <>
inline constexpr auto json::layout<CatalogGame> = json::Fields{
    json::required("game", &CatalogGame::game),
    json::required("title", &CatalogGame::title),
    json::required("folder", &CatalogGame::folder),
    json::optional("art", &CatalogGame::art),
    json::optional("platforms", &CatalogGame::platforms),
};

/// True when the id, the folder and the title are fit for command lines and file names.
bool is_valid_catalog_entry(const CatalogGame& entry);

/// The launcher's own game, for when no catalog is known.
CatalogGame make_builtin_catalog_entry();

} // namespace torvyn
