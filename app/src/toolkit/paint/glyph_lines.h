#pragma once

#include <vector>

#include <QGlyphRun>
#include <QList>

namespace torvyn::toolkit {

/// Glyphs at `SHAPING_SIZE`. Each line's are placed from the start of its own baseline.
struct GlyphLines {
    std::vector<QList<QGlyphRun>> lines;
};

} // namespace torvyn::toolkit
