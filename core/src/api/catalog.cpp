/*
 * Checks that the names in a catalog entry can serve as ids, folders and shortcut names, and
 * builds one fixed entry that needs no service.
 */
#include "api/catalog.h"

#include <algorithm>

#include "base/safe_path.h"
#include "base/text.h"
#include "manifest/manifest.h"

namespace torvyn {
namespace {

constexpr std::size_t CATALOG_ID_MAX_BYTES = 32;
// Counted in bytes, not characters: 22 characters of three UTF-8 bytes each make 66 and are
// refused.
constexpr std::size_t CATALOG_TITLE_MAX_BYTES = 64;

bool is_valid_id(std::string_view id) {
    const auto is_allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || is_ascii_digit(c) || c == '-';
    };
    // `all_of` holds for an empty text, hence the separate test. "game-2" passes, "Game-2" fails
    // on its capital.
    return !id.empty() && id.size() <= CATALOG_ID_MAX_BYTES && std::ranges::all_of(id, is_allowed);
}

/// The title also names the game's shortcuts, so it holds nothing that a file name cannot.
bool is_valid_title(std::string_view title) {
    return !title.empty() && title.size() <= CATALOG_TITLE_MAX_BYTES &&
           !contains_control_char(title) &&
           title.find_first_of(R"(\/:*?"<>|)") == std::string_view::npos;
}

} // namespace

bool is_valid_catalog_entry(const CatalogGame& entry) {
    return is_valid_id(entry.game) && is_safe_folder_name(entry.folder) &&
           is_valid_title(entry.title);
}

CatalogGame make_builtin_catalog_entry() {
    const std::string id(BUILTIN_GAME_ID);
    // `platforms` stays empty, so this entry names no release.
    return {
        .game = id,
        .title = "KESTRUNE",
        .folder = "KESTRUNE",
        .art = {.cover = id + "-cover", .logo = id + "-logo", .icon = id + "-icon"},
    };
}

} // namespace torvyn
