#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "api/api_client.h"
#include "api/catalog.h"
#include "manifest/manifest.h"

namespace torvyn {

struct LoadedCatalog {
    std::vector<CatalogGame> games;
    /// The selected game's latest release; null when it has none or is not among `games`.
    std::shared_ptr<const Manifest> manifest;
};

/// Fetches the account's games and then the manifest of the selected one.
ApiResult<LoadedCatalog> load_catalog(const ApiClient& client, std::string_view token,
                                      std::string_view selected_game);

/// The reply's valid entries, without those that repeat an earlier one's id or folder.
ApiResult<std::vector<CatalogGame>> read_catalog_reply(const json::Value& reply);

} // namespace torvyn
