/*
 * Loads the game list first and asks for a manifest only if the selected game survived the
 * filtering in `read_catalog_reply`.
 */
#include "api/catalog_request.h"

#include <algorithm>
#include <unordered_set>

#include "api/manifest_request.h"
#include "api/reply.h"
#include "base/text.h"

namespace torvyn {

ApiResult<LoadedCatalog> load_catalog(const ApiClient& client, std::string_view token,
                                      std::string_view selected_game) {
    const auto reply = TRY(post_json(client, "catalog", token, {}));
    auto games = TRY(read_catalog_reply(reply));
    LoadedCatalog catalog{.games = std::move(games)};
    if (std::ranges::count(catalog.games, selected_game, &CatalogGame::game) == 0) return catalog;

    auto manifest = request_manifest(client, token, selected_game);
    // A 404 means that the game has no release yet, and the list is still returned. Another
    // failure fails the whole load, list included.
    const bool is_unreleased = !manifest && manifest.error().status == 404;
    if (is_unreleased) return catalog;
    if (!manifest) return fail(std::move(manifest.error()));
    catalog.manifest = std::make_shared<const Manifest>(std::move(*manifest));
    return catalog;
}

ApiResult<std::vector<CatalogGame>> read_catalog_reply(const json::Value& reply) {
    auto entries = TRY(read_reply<std::vector<CatalogGame>>(reply["games"]));
    std::unordered_set<std::string> claimed_ids;
    std::unordered_set<std::string> claimed_folders;
    std::vector<CatalogGame> kept;
    for (CatalogGame& entry : entries) {
        // The order matters: an invalid entry claims nothing, while one dropped for its folder has
        // already claimed its id. Folders are compared in lower case because Windows ignores case
        // in file names, so "Nova" and "NOVA" clash.
        if (is_valid_catalog_entry(entry) && claimed_ids.insert(entry.game).second &&
            claimed_folders.insert(to_ascii_lower(entry.folder)).second) {
            kept.push_back(std::move(entry));
        }
    }
    return kept;
}

} // namespace torvyn
