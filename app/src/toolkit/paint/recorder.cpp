/*
 * Drawing calls in logical pixels become display items with device pixel bounds and a hash of
 * their look. The drawing methods drop what is invisible, convert the rest and pass through one
 * last step, which clips it and drops what is left empty. Items are appended in drawing order, so
 * later ones lie on top. A layer collects its items in a list of its own and then joins the outer
 * list as a single item.
 */
#include "toolkit/paint/recorder.h"

#include <cmath>

namespace torvyn::toolkit {
namespace {

/// Up to this thickness a rectangle is a line, which must be equally thick wherever it lies.
constexpr float LINE_THICKNESS = 2;
/// Far outside any window, and well inside an `int`.
constexpr float FARTHEST_PIXEL = 1e8F;

// Halves round up, also below zero: 2.5 gives 3 and -2.5 gives -2. The clamp comes before the
// cast, which is undefined for values that an int cannot hold.
int to_pixel(float position) {
    if (std::isnan(position)) return 0;
    return static_cast<int>(
        std::floor(std::clamp(position, -FARTHEST_PIXEL, FARTHEST_PIXEL) + .5F));
}

Hash hash_color(Color color) {
    return hash_of(color.red, color.green, color.blue, color.alpha);
}

Hash hash_rect(PixelRect rect) {
    return hash_of(rect.x, rect.y, rect.width, rect.height);
}

Hash hash_path(const CanvasPath& path) {
    Hash hash = hash_of(path.closed);
    for (const Point point : path.points) {
        // The hash so far goes in first, so the order of the points counts.
        hash = hash_of(hash, point.x, point.y);
    }
    return hash;
}

Hash hash_gradient(const LinearGradient& gradient) {
    Hash hash = hash_of(gradient.from.x, gradient.from.y, gradient.to.x, gradient.to.y);
    for (const GradientStop& stop : gradient.stops) {
        hash = hash_of(hash, stop.offset, hash_color(stop.color));
    }
    return hash;
}

PixelRect bounds_of(const CanvasPath& path, int margin) {
    PixelRect bounds;
    for (const Point point : path.points) {
        // The margin gives even a flat path some area, and makes up for rounding: with a margin of
        // 1, a point at 10.6 covers pixels 10 and 11.
        bounds = enclosure(bounds, {to_pixel(point.x) - margin, to_pixel(point.y) - margin,
                                    2 * margin, 2 * margin});
    }
    return bounds;
}

} // namespace

void Recorder::fill_rect(Rect rect, Color color) {
    if (color.is_visible()) fill_pixels(snap(rect), color);
}

void Recorder::outline_rect(Rect rect, Color color) {
    if (!color.is_visible()) return;
    const PixelRect box = snap(rect);
    const int line = thickness(1);
    // In a box this small, opposite lines would touch or overlap.
    if (std::min(box.width, box.height) <= 2 * line) return fill_pixels(box, color);

    const int side = box.height - 2 * line;
    fill_pixels({box.x, box.y, box.width, line}, color);
    fill_pixels({box.x, box.bottom() - line, box.width, line}, color);
    // The sides leave out the corners, which the top and bottom lines have painted already.
    // Painted twice, a translucent colour would show darker there.
    fill_pixels({box.x, box.y + line, line, side}, color);
    fill_pixels({box.right() - line, box.y + line, line, side}, color);
}

void Recorder::fill_path(Rect frame, CanvasPath path, std::variant<Color, LinearGradient> paint) {
    Hash paint_hash = 0;
    if (auto* gradient = std::get_if<LinearGradient>(&paint)) {
        // Converted before hashing, so that the hash tells where the gradient lies on the device.
        gradient->from = to_device(frame, gradient->from);
        gradient->to = to_device(frame, gradient->to);
        paint_hash = hash_gradient(*gradient);
    } else {
        if (!std::get<Color>(paint).is_visible()) return;
        paint_hash = hash_color(std::get<Color>(paint));
    }
    for (Point& point : path.points) {
        point = to_device(frame, point);
    }

    const PixelRect bounds = intersection(bounds_of(path, 1), snap(frame));
    // Must be taken before the path and the paint are moved into the step.
    const Hash content = hash_of(hash_path(path), paint_hash);
    add(bounds, content, FillStep{std::move(path), std::move(paint)});
}

void Recorder::stroke_path(Rect frame, CanvasPath path, Color color, float width) {
    if (!color.is_visible()) return;
    const bool is_hairline = width <= 1;
    const float device_width = is_hairline ? static_cast<float>(thickness(width)) : width * scale_;
    // Shifts a centre so that the line's edges fall between pixels: with a device width of 1, a
    // centre at 10.2 moves to 10.5 and fills pixel 10 alone.
    const auto onto_pixels = [half = device_width / 2](float centre) {
        return static_cast<float>(to_pixel(centre - half)) + half;
    };
    for (Point& point : path.points) {
        point = to_device(frame, point);
        if (is_hairline) point = {onto_pixels(point.x), onto_pixels(point.y)};
    }

    // A mitred corner reaches up to twice the width.
    const int reach = to_pixel(2 * device_width) + 1;
    const PixelRect bounds = intersection(bounds_of(path, reach), snap(frame));
    const Hash content = hash_of(hash_path(path), hash_color(color), device_width);
    add(bounds, content, StrokeStep{std::move(path), color, device_width});
}

void Recorder::draw_text(std::shared_ptr<const ShapedText> shaped, Point corner, Color color) {
    if (!color.is_visible() || shaped->size.width <= 0) return;
    const int x = to_pixel(corner.x * scale_);
    const int y = to_pixel((corner.y + shaped->baseline) * scale_);
    // Accents and overhanging letters reach out of their line.
    const float margin = shaped->font_size * 0.4F;
    // Margins and sizes are rounded apart from x and y, so the box keeps its place relative to the
    // text wherever that lies. The renderer's key for the mask then stays the same too, unless the
    // clip cuts the box.
    const PixelRect bounds{
        x - to_pixel(margin * scale_), y - to_pixel((shaped->baseline + margin) * scale_),
        to_pixel((shaped->size.width + 2 * margin) * scale_),
        to_pixel((shaped->size.height + 2 * margin) * scale_)};
    // The position is hashed as well, since clipped bounds can be equal while the text beneath
    // them has moved.
    const Hash content = hash_of(shaped->hash, scale_, x, y, hash_color(color));
    add(bounds, content, TextStep{std::move(shaped), scale_, x, y, color});
}

void Recorder::draw_svg(std::string_view document, Rect rect, std::optional<Color> tint,
                        float opacity) {
    if (opacity <= 0 || (tint && !tint->is_visible())) return;
    const PixelRect area = snap(rect);
    // The unclipped area goes into the hash, because the clipped bounds do not tell which part of
    // the picture shows.
    add(area, hash_of(document, hash_rect(area), tint ? hash_color(*tint) : 0, opacity),
        SvgStep{document, area, tint, opacity});
}

void Recorder::draw_image(const Image& picture, Rect rect, Fit fit, float opacity) {
    if (opacity <= 0 || picture.id() == 0) return;
    const PixelRect area = snap(rect);
    add(area, hash_of(picture.id(), hash_rect(area), fit, opacity),
        ImageStep{picture, area, fit, opacity});
}

// Neighbours share their edges. Lines and squares keep their size instead, to look alike
// everywhere.
PixelRect Recorder::snap(Rect rect) const {
    const auto extent = [&](float start, float length) {
        // Comes first, as the thickness is never below 1 and would make an empty rectangle
        // visible.
        if (length <= 0) return 0;
        if (rect.width == rect.height || length == 1 || length == LINE_THICKNESS) {
            return thickness(length);
        }
        // Rounds the two edges, not the length. At 150 %, widths of 5 starting at 0 and 5 become 8
        // and 7 pixels and meet at 8, while a square of 5 is 7 wide at either place.
        return to_pixel((start + length) * scale_) - to_pixel(start * scale_);
    };
    return {to_pixel(rect.x * scale_), to_pixel(rect.y * scale_), extent(rect.x, rect.width),
            extent(rect.y, rect.height)};
}

// Halves round down, so that a line stays fine at 150 %.
int Recorder::thickness(float logical) const {
    // A length of 1 at 150 % gives 1 pixel and 2 gives 3. Even the thinnest line keeps one pixel.
    return std::max(-to_pixel(-logical * scale_), 1);
}

// Stretches with the snapped frame, so that a point on the frame's edge lands on its pixel edge:
// if a width of 10 snaps to 13, then 10 maps to 13 and 5 to 6.5.
Point Recorder::to_device(Rect frame, Point point) const {
    const PixelRect box = snap(frame);
    return {static_cast<float>(box.x) + point.x / frame.width * static_cast<float>(box.width),
            static_cast<float>(box.y) + point.y / frame.height * static_cast<float>(box.height)};
}

void Recorder::fill_pixels(PixelRect rect, Color color) {
    add(rect, hash_color(color), SolidStep{color});
}

void Recorder::add_layer(Rect rect, DisplayList items, float opacity) {
    const PixelRect area = snap(rect);
    // The layer's pixels cover just this visible part, so a different clip must give a different
    // key.
    Hash content = hash_rect(intersection(area, clip_));
    for (const DisplayItem& item : items) {
        content = mix(content, item.hash);
    }
    // The content without the opacity is the renderer's cache key, so a fading layer keeps its
    // pixels. The item's own hash includes the opacity, so the change is still noticed.
    add(area, mix(content, opacity), LayerStep{std::move(items), content, opacity});
}

void Recorder::add(PixelRect bounds, Hash content, DisplayStep step) {
    bounds = intersection(bounds, clip_);
    if (bounds.is_empty()) return;
    // The index keeps kinds of step apart whose contents happen to hash alike.
    const Hash hash = hash_of(step.index(), hash_rect(bounds), content);
    items_.push_back({bounds, hash, std::move(step)});
}

} // namespace torvyn::toolkit
