/*
 * Holds pieces shared by several pages: the scrolling column, the next game's title and the
 * progress figures.
 */
#include "views/pages/parts.h"

#include <algorithm>

#include <fmt/format.h>

namespace torvyn {

Element view_page_column(const PaletteColors& colors, Elements regions) {
    const Padding margins{0, PAGE_MARGIN, PAGE_MARGIN, PAGE_MARGIN};
    return view_scrolling(colors, {FILL, FILL},
        column({.padding = margins, .width = FILL}, std::move(regions)));
}

Element view_next_game_title(const AppState& state, Color color) {
    return text(fmt::format("Next {} game", state.brand.studio_name),
        sans_medium(15, color).lines(3));
}

// Negative smoothed values are raised to 0 before the cast, since converting them to unsigned is
// undefined, and the total caps the rest. With 1000 of 3000 bytes the percentage is cut to 33, so
// 100 appears only at the full total. A total of 0 gives 0 instead of a division by zero.
ShownProgress measure_shown_progress(const AppState& state, const TransferSnapshot& transfer) {
    const std::uint64_t total = transfer.bytes_total;
    const auto smoothed = static_cast<std::uint64_t>(std::max(state.smoothed_bytes, 0.0));
    const std::uint64_t shown = std::min(smoothed, total);
    return {
        .fraction = total > 0 ? static_cast<float>(shown) / static_cast<float>(total) : 0,
        .percent = total > 0 ? shown * 100 / total : 0,
        .sizes = fmt::format("{} of {}", format_bytes(shown), format_bytes(total)),
    };
}

} // namespace torvyn
