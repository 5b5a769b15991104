#pragma once

#include <any>
#include <vector>

#include "base/clock.h"
#include "toolkit/color.h"
#include "toolkit/geometry.h"

namespace torvyn::toolkit {

/// Straight lines from each point to the next. A fill always closes the path.
struct CanvasPath {
    std::vector<Point> points;
    bool closed = false;

    static CanvasPath rectangle(Rect rect);
};

struct GradientStop {
    float offset = 0;
    Color color;
};

struct LinearGradient {
    Point from;
    Point to;
    std::vector<GradientStop> stops;
};

/// What a canvas program draws on, with the origin at its top-left corner. Drawing only records:
/// a program runs for every frame and pointer move, and what it draws unchanged is not repainted.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Never below 1 × 1: a smaller canvas is not drawn.
    virtual Size size() const = 0;
    /// True while the pointer is inside the canvas and no higher layer takes it.
    virtual bool hovered() const = 0;
    virtual Instant now() const = 0;

    virtual void fill(const CanvasPath& path, Color color) = 0;
    virtual void fill(const CanvasPath& path, const LinearGradient& gradient) = 0;
    /// Lines up to 1 wide are moved onto whole device pixels, to be crisp at every scale.
    virtual void stroke(const CanvasPath& path, Color color, float width = 1) = 0;

    /// Has the program run again on the next frame, for an animation of its own.
    virtual void request_frame() = 0;

    /// This canvas's own memory, which starts as `State{}` and lasts while it stays in the view.
    template <typename State>
    State& state() {
        std::any& slot = state_slot();
        State* kept = std::any_cast<State>(&slot);
        return kept ? *kept : slot.emplace<State>();
    }

private:
    virtual std::any& state_slot() = 0;
};

} // namespace torvyn::toolkit
