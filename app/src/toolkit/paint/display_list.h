#pragma once

#include <variant>
#include <vector>

#include "toolkit/elements.h"
#include "toolkit/paint/hash.h"
#include "toolkit/paint/typesetter.h"

// What a frame shows, as plain drawing steps in device pixels.
namespace torvyn::toolkit {

struct DisplayItem;
using DisplayList = std::vector<DisplayItem>;

struct SolidStep {
    Color color;
};

struct FillStep {
    CanvasPath path;
    std::variant<Color, LinearGradient> paint;
};

struct StrokeStep {
    CanvasPath path;
    Color color;
    float width = 1;
};

struct TextStep {
    std::shared_ptr<const ShapedText> text;
    float scale = 1;
    /// Where the first baseline starts.
    int x = 0;
    int y = 0;
    Color color;
};

struct SvgStep {
    std::string_view document;
    PixelRect area;
    std::optional<Color> tint;
    float opacity = 1;
};

struct ImageStep {
    Image image;
    PixelRect area;
    Fit fit = Fit::Stretch;
    float opacity = 1;
};

/// Steps that are painted once into pixels of their own.
struct LayerStep {
    DisplayList items;
    Hash content = 0;
    float opacity = 1;
};

using DisplayStep =
    std::variant<SolidStep, FillStep, StrokeStep, TextStep, SvgStep, ImageStep, LayerStep>;

struct DisplayItem {
    /// The step paints nothing outside these.
    PixelRect bounds;
    /// Of the bounds and the step: items with equal hashes paint the same pixels.
    Hash hash = 0;
    DisplayStep step;
};

} // namespace torvyn::toolkit
