#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/elements.h"
#include "toolkit/paint/hash.h"

namespace torvyn::toolkit {

struct GlyphLines;

/// A text set in lines, in logical pixels from its top-left corner.
struct ShapedText {
    Hash hash = 0;
    float font_size = 0;
    float line_height = 0;
    /// Of the first line.
    float baseline = 0;
    Size size;
    bool elided = false;
    std::shared_ptr<const GlyphLines> glyphs;
};

/// Shapes and breaks text, and remembers the results. Needs the Qt application.
class Typesetter {
public:
    explicit Typesetter(FontSet fonts);
    ~Typesetter();

    std::shared_ptr<const ShapedText>
    shape(std::string_view content, const TextOptions& options, float room);

    /// The x of the caret before each UTF-16 unit of a single line, and after the last.
    std::vector<float> caret_positions(std::string_view content, const TextOptions& options);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace torvyn::toolkit
