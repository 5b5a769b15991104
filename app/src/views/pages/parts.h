#pragma once

#include <cstdint>
#include <string>

#include "views/common.h"

/// What several pages share.
namespace torvyn {

constexpr float PAGE_MARGIN = 48;

/// The regions of a page, one under the other, within its margins. It scrolls under the top bar.
Element view_page_column(const PaletteColors& colors, Elements regions);

/// The name of the game that the studio has yet to announce.
Element view_next_game_title(const AppState& state, Color color);

/// How far a transfer has come, gliding after its reports.
struct ShownProgress {
    float fraction = 0;
    std::uint64_t percent = 0;
    /// "1.2 MB of 3.4 MB".
    std::string sizes;
};

ShownProgress measure_shown_progress(const AppState& state, const TransferSnapshot& transfer);

} // namespace torvyn
