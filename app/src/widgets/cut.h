#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "widgets/layout.h"

/// Rectangles with corners cut off at 45 degrees: the shape of every card, button and badge.
namespace torvyn {

enum class CutShape : std::uint8_t {
    BottomRight,
    TopLeftAndBottomRight,
    /// All four corners, in proportion to the size. It ignores the size of the cut.
    Octagon,
};

struct Cut {
    CutShape shape = CutShape::BottomRight;
    float size = 0;
};

/// The launcher's own shape.
constexpr Cut corner_cut(float size) {
    return {CutShape::BottomRight, size};
}

/// The shape of all that belongs to the game.
constexpr Cut double_cut(float size) {
    return {CutShape::TopLeftAndBottomRight, size};
}

constexpr Cut OCTAGON{CutShape::Octagon};

/// Clockwise from the top edge. The cut is at most half of either side.
std::vector<Point> compute_cut_points(Cut cut, Size size, float inset = 0);
CanvasPath cut_path(Cut cut, Size size, float inset = 0);

struct CutPanelStyle {
    Color fill;
    /// 1 wide, inside the bounds.
    Color border;
    std::optional<Color> hover_fill;
    std::optional<Color> hover_border;
};

/// The shape takes the size of the content with its padding; the border lies over the content.
Element view_cut_panel(Cut cut, const CutPanelStyle& style, Padding padding, Element content);
Element view_cut_panel(Cut cut, const CutPanelStyle& style, Element content);

/// A panel of a fixed size with the content in its middle.
Element view_cut_box(Cut cut, const CutPanelStyle& style, Extent extent, Element content = {});
Element view_octagon_box(const CutPanelStyle& style, float size, Element content = {});

/// Only an outline, over the content.
Element view_bordered(Cut cut, Color border, Color hover_border, Element content);

} // namespace torvyn
