/*
 * Computes the outlines of cut rectangles and layers them around content as panels. The panel and
 * box functions all end in the `view_cut_panel` without padding, which stacks a fill, the content
 * and a border. Fill and border are separate canvases that compute their path at draw time and
 * choose their colour by whether the pointer is over them.
 */
#include "widgets/cut.h"

#include <cmath>

namespace torvyn {
namespace {

// Gives a regular octagon on a square: with a side of 100, the cuts take 29.3 at each end and
// leave 41.4, which is also the length of a slanted side.
constexpr float OCTAGON_CORNER = 0.293F;

/// The fill or the outline of a panel.
struct CutFrame {
    Cut cut;
    Color color;
    Color hover_color;
    bool is_border = false;
};

void draw_cut_frame(Canvas& canvas, const CutFrame& frame) {
    const Color color = canvas.hovered() ? frame.hover_color : frame.color;
    if (!color.is_visible()) return;
    if (frame.is_border) {
        // A stroke lies half on each side of its path, so an inset of 0.5 keeps a line of width 1
        // inside the bounds.
        canvas.stroke(cut_path(frame.cut, canvas.size(), 0.5F), color);
    } else {
        canvas.fill(cut_path(frame.cut, canvas.size()), color);
    }
}

Element view_cut_frame(const CutFrame& frame) {
    // A frame that is invisible at rest still needs its canvas if it has a visible hover colour.
    if (!frame.color.is_visible() && !frame.hover_color.is_visible()) return {};
    return canvas([frame](Canvas& target) { draw_cut_frame(target, frame); });
}

} // namespace

std::vector<Point> compute_cut_points(Cut cut, Size size, float inset) {
    const float left = inset;
    const float top = inset;
    const float right = size.width - inset;
    const float bottom = size.height - inset;

    if (cut.shape == CutShape::Octagon) {
        const float x = OCTAGON_CORNER * size.width;
        const float y = OCTAGON_CORNER * size.height;
        const float far_x = size.width - x;
        const float far_y = size.height - y;
        return {{x, top},        {far_x, top}, {right, y},    {right, far_y},
                {far_x, bottom}, {x, bottom},  {left, far_y}, {left, y}};
    }

    // Half the shorter side is the limit, so cuts cannot overlap: a cut of 30 on 100 by 40 becomes
    // 20.
    const float depth = std::fmin(cut.size, std::fmin(size.width, size.height) / 2);
    std::vector<Point> points = {
        {left, top}, {right, top}, {right, bottom - depth}, {right - depth, bottom}, {left, bottom},
    };
    if (cut.shape == CutShape::TopLeftAndBottomRight) {
        // The first point moves right and a new last point lies below the corner. The order stays
        // clockwise, and closing the path draws the slanted side.
        points.front().x += depth;
        points.push_back({left, top + depth});
    }
    return points;
}

CanvasPath cut_path(Cut cut, Size size, float inset) {
    return {.points = compute_cut_points(cut, size, inset), .closed = true};
}

Element view_cut_panel(Cut cut, const CutPanelStyle& style, Padding padding, Element content) {
    return view_cut_panel(cut, style, padded(padding, std::move(content)));
}

Element view_cut_panel(Cut cut, const CutPanelStyle& style, Element content) {
    // `base` is the index of the content, which sets the size of the stack. Children are drawn in
    // order, so an empty fill frame must still hold place 0.
    return stack({.base = 1}, {
        view_cut_frame({cut, style.fill, style.hover_fill.value_or(style.fill)}),
        std::move(content),
        view_cut_frame({cut, style.border, style.hover_border.value_or(style.border), true}),
    });
}

Element view_cut_box(Cut cut, const CutPanelStyle& style, Extent extent, Element content) {
    return view_cut_panel(cut, style, centered(extent, std::move(content)));
}

Element view_octagon_box(const CutPanelStyle& style, float size, Element content) {
    return view_cut_box(OCTAGON, style, {size, size}, std::move(content));
}

Element view_bordered(Cut cut, Color border, Color hover_border, Element content) {
    const CutPanelStyle style{.border = border, .hover_border = hover_border};
    return view_cut_panel(cut, style, std::move(content));
}

} // namespace torvyn
