#pragma once

#include <utility>

#include "toolkit/paint/display_list.h"

namespace torvyn::toolkit {

/// Turns drawing in logical pixels into a display list, with edges on whole device pixels.
class Recorder {
public:
    Recorder(PixelRect target, float scale) : clip_(target), scale_(scale) {}

    void fill_rect(Rect rect, Color color);
    /// A line 1 wide along the inside of the rectangle.
    void outline_rect(Rect rect, Color color);

    /// The points of a path are measured from the corner of `frame`, and clipped to it.
    void fill_path(Rect frame, CanvasPath path, std::variant<Color, LinearGradient> paint);
    void stroke_path(Rect frame, CanvasPath path, Color color, float width);

    void draw_text(std::shared_ptr<const ShapedText> shaped, Point corner, Color color);
    void draw_svg(std::string_view document, Rect rect, std::optional<Color> tint, float opacity);
    void draw_image(const Image& picture, Rect rect, Fit fit, float opacity);

    template <typename Draw>
    void draw_clipped(Rect rect, Draw&& draw) {
        const PixelRect outer = std::exchange(clip_, intersection(clip_, snap(rect)));
        if (!clip_.is_empty()) draw();
        clip_ = outer;
    }

    template <typename Draw>
    void draw_layer(Rect rect, float opacity, Draw&& draw) {
        if (opacity <= 0) return;
        DisplayList outer = std::exchange(items_, {});
        draw_clipped(rect, draw);
        add_layer(rect, std::exchange(items_, std::move(outer)), opacity);
    }

    DisplayList finish() && { return std::move(items_); }

private:
    PixelRect snap(Rect rect) const;
    int thickness(float logical) const;
    Point to_device(Rect frame, Point point) const;
    void fill_pixels(PixelRect rect, Color color);
    void add_layer(Rect rect, DisplayList items, float opacity);
    void add(PixelRect bounds, Hash content, DisplayStep step);

    DisplayList items_;
    PixelRect clip_;
    float scale_;
};

} // namespace torvyn::toolkit
