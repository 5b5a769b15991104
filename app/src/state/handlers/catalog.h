#pragma once

#include "state/app_state.h"
#include "state/message.h"
#include "toolkit/task.h"

namespace torvyn {

/// Asks for the catalog, the selected game's latest release and the friends.
Task refresh_catalog(AppState& state);

/// Falls back to the built-in game. A catalog or a launch ticket on its way will be dropped.
void forget_catalog(AppState& state);

/// Null when no entry has this id.
const CatalogGame* find_catalog_game(const std::vector<CatalogGame>& games, std::string_view id);

/// Makes it the selected game, with its launch options and its install record.
void select_game(AppState& state, CatalogGame game);

Task handle(AppState& state, const Message::CatalogLoaded& message);
Task handle(AppState& state, const Message::NewsLoaded& message);
Task handle(AppState& state, const Message::GameSelected& message);
Task handle(AppState& state, const Message::RetryAccessPressed&);

} // namespace torvyn
