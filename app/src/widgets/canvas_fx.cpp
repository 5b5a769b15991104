/*
 * Builds elements that paint themselves: a plate with a hover highlight, a cut gradient, shaded
 * edges and a speed curve. Each view function captures its settings by value in a canvas callback,
 * which asks the canvas for its size at draw time. Gradients get their colours from `tint_stops`
 * and cut shapes come from `cut_path`. Only the hover sweep keeps state between draws: a tween
 * stored in the canvas, which requests frames until it has settled.
 */
#include "widgets/canvas_fx.h"

#include <algorithm>
#include <cmath>

#include "theme/animation.h"

namespace torvyn {
namespace {

/// Less than this of an effect cannot be seen.
constexpr float INVISIBLE = 0.001F;
// Unlike the left and bottom bands, the top one has a fixed height, limited only by the canvas.
constexpr float TOP_BAND_HEIGHT = 110;
// Room above and below the curve. It is more than the 3 by which the square on the newest sample
// reaches past its point.
constexpr float GRAPH_MARGIN = 8;

// The part of a convex polygon that lies at or left of `edge`.
CanvasPath clip_left_of(const std::vector<Point>& polygon, float edge) {
    CanvasPath clipped{.closed = true};
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Point from = polygon[index];
        const Point to = polygon[(index + 1) % polygon.size()];
        if (from.x <= edge) clipped.points.push_back(from);
        // An edge that crosses the limit adds the crossing point. Its ends then lie on different
        // sides, so `to.x - from.x` cannot be zero. With `edge` 50, the edge from (0, 0) to (100,
        // 20) has a share of 0.5 and adds (50, 10).
        if ((from.x <= edge) != (to.x <= edge)) {
            const float share = (edge - from.x) / (to.x - from.x);
            clipped.points.push_back({edge, std::lerp(from.y, to.y, share)});
        }
    }
    return clipped;
}

/// What a plate remembers, so that a reversed hover goes on from where the last one stood.
using HoverTransition = Tween;

float compute_hover_value(Canvas& canvas, Duration duration) {
    auto& transition = canvas.state<HoverTransition>();
    const float target = canvas.hovered() ? 1 : 0;
    // The tween gets a new target only when the pointer enters or leaves. Doing this at every draw
    // would keep setting it off again.
    if (transition.to != target) retarget_tween(transition, target, canvas.now(), duration);

    const float value = tween_value(transition, canvas.now());
    // Close to the target, the exact target is returned and no further frame is requested, which
    // ends the animation.
    if (std::abs(value - target) <= INVISIBLE) return target;
    canvas.request_frame();
    return value;
}

void draw_hover_sweep(Canvas& canvas, const HoverSweep& plate) {
    const CanvasPath shape = cut_path(double_cut(plate.cut), canvas.size());
    canvas.fill(shape, plate.base);

    const float swept = compute_hover_value(canvas, plate.duration);
    if (swept <= INVISIBLE) return;
    canvas.fill(clip_left_of(shape.points, canvas.size().width * swept), plate.sweep);
}

// Copies the stops into a vector, because the array behind an initializer list does not live as
// long as the canvas callback that uses them.
std::vector<GradientStop> tint_stops(Color color, std::initializer_list<AlphaStop> stops) {
    std::vector<GradientStop> tinted;
    tinted.reserve(stops.size());
    for (const AlphaStop& stop : stops) tinted.push_back({stop.offset, color.faded(stop.alpha)});
    return tinted;
}

struct GradientCut {
    Cut cut;
    std::vector<GradientStop> stops;
};

void draw_gradient_cut(Canvas& canvas, const GradientCut& shade) {
    const Size size = canvas.size();
    canvas.fill(cut_path(shade.cut, size), {{0, 0}, {0, size.height}, shade.stops});
}

void draw_edge_shade(Canvas& canvas, const EdgeShade& shade) {
    if (shade.intensity <= INVISIBLE) return;
    const Size size = canvas.size();
    const auto fill_band = [&](Rect band, Point end, float strength,
                               std::initializer_list<AlphaStop> stops) {
        if (strength <= 0) return;
        // Strength and intensity give the alpha that the stops then share out: 0.8 at intensity
        // 0.5 is 0.4, and a stop of 0.78 makes that 0.312.
        const Color color = shade.color.with_alpha(strength * shade.intensity);
        canvas.fill(CanvasPath::rectangle(band), {band.origin(), end, tint_stops(color, stops)});
    };
    // At least 1, so that a band with no extent still has a gradient line of some length.
    const float left = std::max(shade.left_width * size.width, 1.0F);
    const float bottom = std::max(shade.bottom_height * size.height, 1.0F);
    const float top = std::min(size.height, TOP_BAND_HEIGHT);

    if (shade.tint > 0) {
        canvas.fill(CanvasPath::rectangle({0, 0, size.width, size.height}),
                    shade.color.with_alpha(shade.tint * shade.intensity));
    }
    fill_band({0, 0, left, size.height}, {left, 0}, shade.left_strength,
              {{0, 1}, {0.35F, 0.78F}, {0.7F, 0.3F}, {1, 0}});
    fill_band({0, size.height - bottom, size.width, bottom}, {0, size.height},
              shade.bottom_strength, {{0, 0}, {0.45F, 0.45F}, {0.8F, 0.85F}, {1, 1}});
    fill_band({0, 0, size.width, top}, {0, top}, shade.top_strength, {{0, 1}, {1, 0}});
}

// Needs two samples or more.
CanvasPath plot_samples(const SpeedGraph& graph, Rect area) {
    // The scale never ends below 1, so the division by `top` is sound even when all samples are 0.
    // `fmax` passes over a NaN sample here, and below it puts one on the base line.
    float top = std::max(graph.scale_floor, 1.0F);
    for (const float sample : graph.samples) top = std::fmax(top, sample);

    // The first sample lies at x 0 and the last at the full width, so three samples are half a
    // width apart. A single sample would divide by zero.
    const float step = area.width / static_cast<float>(graph.samples.size() - 1);
    CanvasPath line;
    for (const float sample : graph.samples) {
        const float x = step * static_cast<float>(line.points.size());
        line.points.push_back({x, area.bottom() - std::fmax(sample / top, 0.0F) * area.height});
    }
    return line;
}

void draw_speed_graph(Canvas& canvas, const SpeedGraph& graph, Color ink, Color mark) {
    const auto [width, height] = canvas.size();
    const Rect plot{0, GRAPH_MARGIN, width, std::max(height - 2 * GRAPH_MARGIN, 1.0F)};
    canvas.stroke({{{0, 0.5F}, {width, 0.5F}}}, ink.faded(0.1F));
    canvas.stroke({{{0, plot.center().y}, {width, plot.center().y}}}, ink.faded(0.07F));
    if (graph.samples.size() < 2) return;

    const CanvasPath line = plot_samples(graph, plot);
    const Point latest = line.points.back();
    CanvasPath area = line;
    // Two corners at the bottom of the canvas turn the curve into an area. It reaches below the
    // plot, through the lower margin.
    area.points.insert(area.points.end(), {{width, height}, {0, height}});
    canvas.fill(area, ink.faded(0.05F));
    canvas.stroke(line, ink.faded(0.55F), 1.5F);
    canvas.fill(CanvasPath::rectangle({latest.x - 3, latest.y - 3, 6, 6}), mark);
}

} // namespace

Element view_hover_sweep(const HoverSweep& plate, Element content) {
    return stack({.base = 1}, {
        canvas([plate](Canvas& target) { draw_hover_sweep(target, plate); }),
        std::move(content),
    });
}

Element view_gradient_cut(Cut cut, Color color, std::initializer_list<AlphaStop> stops) {
    return canvas([shade = GradientCut{cut, tint_stops(color, stops)}](Canvas& target) {
        draw_gradient_cut(target, shade);
    });
}

Element view_edge_shade(const EdgeShade& shade) {
    return canvas([shade](Canvas& target) { draw_edge_shade(target, shade); });
}

Element view_speed_graph(const PaletteColors& colors, SpeedGraph graph) {
    // Read before the capture below moves the graph away.
    const Extent extent{graph.width, graph.height};
    auto draw = [graph = std::move(graph), ink = colors.text, mark = colors.mark](Canvas& target) {
        draw_speed_graph(target, graph, ink, mark);
    };
    return canvas(extent, std::move(draw));
}

} // namespace torvyn
