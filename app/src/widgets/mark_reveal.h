#pragma once

#include <string_view>
#include <vector>

#include "widgets/layout.h"

namespace torvyn {

/// The milliseconds that a progress of 1 stands for. The mark itself is complete after 1017.
constexpr float SPLASH_REVEAL_MS = 1750;

/// The studio mark as it appears: its outline is traced, it fills in, and its accent slides home.
struct MarkReveal {
    float size = 0;
    Color mark;
    Color accent;
    float progress = 0;
};

Element view_mark_reveal(const MarkReveal& reveal);

using Polyline = std::vector<Point>;

struct MarkOutline {
    std::vector<Polyline> mark;
    Polyline accent;
};

/// One polyline for each path, of which the last is the accent. It knows the commands M, L and A,
/// with blanks or commas around every command and number.
MarkOutline parse_mark_paths(std::string_view svg_text);

} // namespace torvyn
