#pragma once

#include "views/common.h"

namespace torvyn {

/// It has no background of its own: the backdrop shows through.
Element view_game_page(const AppState& state, const PaletteColors& colors, float width);

} // namespace torvyn
