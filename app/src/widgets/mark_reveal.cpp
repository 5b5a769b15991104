/*
 * Draws a mark that is first traced as an outline, then filled, and finally joined by an accent
 * that slides into place. `parse_mark_paths` turns the SVG text into polylines, with arcs
 * flattened into short lines, and the result is kept for later draws. Nothing else is remembered:
 * each draw works out all three phases from `reveal.progress`, so the caller drives the animation
 * by passing new values.
 */
#include "widgets/mark_reveal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>

#include "assets/marks.h"
#include "base/text.h"
#include "theme/animation.h"

namespace torvyn {
namespace {

// The coordinate space of the mark's paths; drawing scales its width to `reveal.size`.
constexpr Size MARK_FRAME{768, 753};
/// How far below and right of its place the accent sets out, in the units of the frame.
constexpr float ACCENT_TRAVEL = 90;
// Straight pieces per arc, whatever its length.
constexpr int ARC_STEPS = 10;

float parse_number(std::string_view token) {
    float value = 0;
    const char* const end = token.data() + token.size();
    // The whole token has to be a number, otherwise the result is 0: "12px" stops before the end
    // and gives 0.
    return std::from_chars(token.data(), end, value).ptr == end ? value : 0;
}

// An SVG arc with a single radius; `from` is passed separately.
struct Arc {
    float radius = 0;
    bool large = false;
    bool sweep = false;
    Point to;
};

void append_arc(Polyline& line, Point from, const Arc& arc) {
    constexpr float turn = 2 * std::numbers::pi_v<float>;
    const Point half{(from.x - arc.to.x) / 2, (from.y - arc.to.y) / 2};
    const float half_chord = std::hypot(half.x, half.y);
    // A radius too small to span both ends grows to half the chord, which also keeps the square
    // root below from going negative.
    const float radius = std::max(arc.radius, half_chord);
    const float rise = std::sqrt(radius * radius - half_chord * half_chord);
    // Two circles fit the ends, and the flags choose one. From (10, 0) to (0, 10) with radius 10,
    // sweep set and large not, `half` is (5, -5), `reach` is 1 and the centre is (0, 0).
    const float reach = (arc.large == arc.sweep ? -rise : rise) / std::max(half_chord, 0.001F);
    const Point centre = arc.to + half + Point{half.y * reach, -half.x * reach};

    const float start = std::atan2(from.y - centre.y, from.x - centre.x);
    float end = std::atan2(arc.to.y - centre.y, arc.to.x - centre.x);
    // `atan2` jumps at half a turn, so the end is moved by a full turn where needed to run in the
    // direction of the sweep. From 90 to -90 degrees with sweep becomes 90 to 270.
    if (arc.sweep && start > end) end += turn;
    if (!arc.sweep && start < end) end -= turn;
    // Starts at 1, because the caller has already added the starting point.
    for (int step = 1; step <= ARC_STEPS; ++step) {
        const float angle = std::lerp(start, end, static_cast<float>(step) / ARC_STEPS);
        line.push_back(centre + Point{radius * std::cos(angle), radius * std::sin(angle)});
    }
}

// Understands only absolute `M`, `L` and `A`, with spaces or commas between letters and numbers. A
// letter stays in force for further groups of numbers, and numbers after any other letter are
// skipped. `M` adds a point just as `L` does, so one path gives one loop.
Polyline parse_polyline(std::string_view path_data) {
    const std::string data = replace_all(path_data, ",", " ");
    const std::vector<std::string_view> tokens = split_words(data);
    Polyline line;
    Point current;
    std::string_view command;
    for (std::span rest(tokens); !rest.empty();) {
        const auto number = [&](std::size_t index) { return parse_number(rest[index]); };
        std::size_t used = 1;
        if (std::ranges::all_of(rest.front(), is_ascii_letter)) {
            command = rest.front();
        } else if (command == "M" || command == "L") {
            used = 2;
            if (rest.size() < used) break;
            current = line.emplace_back(Point{number(0), number(1)});
        } else if (command == "A") {
            used = 7;
            // An incomplete last group ends the parsing and keeps the points found so far.
            if (rest.size() < used) break;
            // Positions 1 and 2, the second radius and the rotation, are not read, so arcs have to
            // be circular.
            const Arc arc{number(0), number(3) != 0, number(4) != 0, {number(5), number(6)}};
            append_arc(line, std::exchange(current, arc.to), arc);
        }
        rest = rest.subspan(used);
    }
    return line;
}

float measure_distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// The first `share` of the way round a closed polyline.
CanvasPath trace(Polyline loop, float share) {
    if (loop.empty()) return {};
    loop.push_back(loop.front());
    float budget = 0;
    for (std::size_t index = 1; index < loop.size(); ++index) {
        // Adds up to `share` of the perimeter. For a square with sides of 100 and a share of 0.6
        // it is 240: two whole sides, then 0.4 of the third.
        budget += share * measure_distance(loop[index - 1], loop[index]);
    }

    CanvasPath traced{{loop.front()}};
    for (std::size_t index = 1; index < loop.size() && budget > 0; ++index) {
        const Point from = loop[index - 1];
        const Point to = loop[index];
        const float length = std::max(measure_distance(from, to), 0.001F);
        const float part = std::min(budget / length, 1.0F);
        traced.points.push_back({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
        budget -= length;
    }
    return traced;
}

void draw_mark_reveal(Canvas& canvas, const MarkReveal& reveal) {
    // Parsed at the first draw only, and shared by all later ones.
    static const MarkOutline outline = parse_mark_paths(STUDIO_MARK_SVG);
    const float time = reveal.progress * SPLASH_REVEAL_MS;
    // Tracing takes the first 600 ms, filling the next 250 and the accent the last 167. The phases
    // count on `ease` to stay at 0 before its range and at 1 after it.
    const float traced = ease(time / 600);
    const float filled = ease((time - 600) / 250);
    const float arrived = ease((time - 850) / 167);

    const float scale = reveal.size / MARK_FRAME.width;
    const Point origin{(canvas.size().width - reveal.size) / 2,
                       (canvas.size().height - MARK_FRAME.height * scale) / 2};
    // Takes the line by value, so the shared outline keeps its own coordinates. The shift is in
    // frame units: at a size of 384 the scale is 0.5, and a shift of 90 moves the accent by 45.
    const auto place = [&](Polyline line, float shift) {
        for (Point& point : line) {
            point = origin + Point{(point.x + shift) * scale, (point.y + shift) * scale};
        }
        return line;
    };

    for (const Polyline& part : outline.mark) {
        const Polyline line = place(part, 0);
        if (filled > 0) canvas.fill({line}, reveal.mark.with_alpha(filled));
        // The outline fades out while the fill fades in, and is skipped once the fill is complete.
        if (filled < 1 && traced > 0) {
            canvas.stroke(trace(line, traced), reveal.mark.with_alpha(1 - filled), 1.6F);
        }
    }
    if (arrived > 0) {
        const Polyline accent = place(outline.accent, (1 - arrived) * ACCENT_TRAVEL);
        canvas.fill({accent}, reveal.accent.with_alpha(arrived));
    }
}

} // namespace

Element view_mark_reveal(const MarkReveal& reveal) {
    return canvas({reveal.size, reveal.size},
                  [reveal](Canvas& target) { draw_mark_reveal(target, reveal); });
}

MarkOutline parse_mark_paths(std::string_view svg_text) {
    constexpr std::string_view opening = "d=\"";
    MarkOutline outline;
    // A plain text search, which also matches the end of `id="`, so the SVG must have `d="` only
    // on its paths. Each round cuts off what was read, and `at` counts from the new start.
    for (auto at = svg_text.find(opening); at != std::string_view::npos;
         at = svg_text.find(opening)) {
        svg_text.remove_prefix(at + opening.size());
        outline.mark.push_back(parse_polyline(svg_text.substr(0, svg_text.find('"'))));
    }
    // The last path in the file is the accent, so the order of the paths matters. With no path at
    // all, both parts stay empty.
    if (!outline.mark.empty()) {
        outline.accent = std::move(outline.mark.back());
        outline.mark.pop_back();
    }
    return outline;
}

} // namespace torvyn
