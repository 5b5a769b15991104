/*
 * Draws content that has no child elements: SVG documents, images, and canvases painted by a
 * function of the program. The first two pass their data and bounds straight to the recorder. A
 * canvas instead runs its function against a RecordingCanvas, which forwards each shape to the
 * same recorder and finds saved state by the node's identity.
 */
#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

class SvgPicture final : public Widget {
public:
    SvgPicture(std::string_view document, const SvgOptions& options)
        : Widget({options.width, options.height}), document_(document), options_(options) {}

    void paint(const Node& node, PaintContext& context) const override {
        context.recorder.draw_svg(document_, node.bounds, options_.tint, options_.opacity);
    }

private:
    // Only a view, so the document's text has to outlive each element made from it.
    std::string_view document_;
    SvgOptions options_;
};

class ImagePicture final : public Widget {
public:
    ImagePicture(Image picture, const ImageOptions& options)
        : Widget({options.width, options.height}), picture_(std::move(picture)), options_(options) {
    }

    void paint(const Node& node, PaintContext& context) const override {
        context.recorder.draw_image(picture_, node.bounds, options_.fit, options_.opacity);
    }

private:
    Image picture_;
    ImageOptions options_;
};

// Lives on the stack for a single paint and holds references to the node and context, so a drawing
// function must not keep it.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(const Node& node, PaintContext& context) : node_(node), context_(context) {}

    Size size() const override { return node_.bounds.size(); }
    bool hovered() const override { return node_.hovered; }
    Instant now() const override { return context_.now; }

    void fill(const CanvasPath& path, Color color) override {
        context_.recorder.fill_path(node_.bounds, path, color);
    }

    void fill(const CanvasPath& path, const LinearGradient& gradient) override {
        context_.recorder.fill_path(node_.bounds, path, gradient);
    }

    void stroke(const CanvasPath& path, Color color, float width) override {
        context_.recorder.stroke_path(node_.bounds, path, color, width);
    }

    // Asks for a change at the current frame's own time, hence without delay. A function that
    // calls this on each draw keeps its animation running.
    void request_frame() override { context_.change_at(context_.now); }

private:
    // State belongs to the identity, not to the widget, so it can be found again after the element
    // has been rebuilt.
    std::any& state_slot() override { return context_.states.slot(node_.identity()); }

    const Node& node_;
    PaintContext& context_;
};

class CanvasPicture final : public Widget {
public:
    CanvasPicture(Extent extent, CanvasProgram draw) : Widget(extent), draw_(std::move(draw)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        // Must name the same identity that `state_slot` looks up while painting.
        context.states.keep(node.identity());
        // There is no content to measure, so the wish is zero and the size comes from the limits
        // alone.
        return limits.resolve({});
    }

    void paint(const Node& node, PaintContext& context) const override {
        // Below one unit in either direction the function is not called, so it neither updates its
        // state nor requests another frame.
        if (node.bounds.width < 1 || node.bounds.height < 1) return;
        RecordingCanvas recording(node, context);
        draw_(recording);
    }

private:
    CanvasProgram draw_;
};

} // namespace

CanvasPath CanvasPath::rectangle(Rect rect) {
    // Runs from the top left through the top right and around. A rectangle at (2, 3) of 10 by 5
    // gives (2, 3), (12, 3), (12, 8) and (2, 8); `closed` supplies the last edge, so the first
    // point is not repeated.
    return {.points = {{rect.x, rect.y},
                       {rect.right(), rect.y},
                       {rect.right(), rect.bottom()},
                       {rect.x, rect.bottom()}},
            .closed = true};
}

Element svg(std::string_view static_document, const SvgOptions& options) {
    return make_element<SvgPicture>(static_document, options);
}

Element image(Image picture, const ImageOptions& options) {
    return make_element<ImagePicture>(std::move(picture), options);
}

Element canvas(Extent extent, CanvasProgram draw) {
    return make_element<CanvasPicture>(extent, std::move(draw));
}

Element canvas(CanvasProgram draw) {
    // Without an extent, the canvas fills both directions, since it has no natural size to fall
    // back on.
    return canvas({FILL, FILL}, std::move(draw));
}

} // namespace torvyn::toolkit
