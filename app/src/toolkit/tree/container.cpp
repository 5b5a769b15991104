/*
 * Surrounds one element with padding, aligns it in the spare room and paints a background and
 * border behind it. The constructor derives the extent from the content, `arrange` then measures
 * and places it, and `paint` uses the bounds that result. `padded` and `centered` are presets of
 * the same widget, while `space` is a bare Widget with an extent and no content.
 */
#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

class Container final : public Widget {
public:
    // The base class is initialised before `content_`, so `extent_around` reads the content before
    // it is moved away.
    Container(const ContainerOptions& options, Element content)
        : Widget(extent_around(content, {options.width, options.height}, options.padding),
                 {options.max_width, options.max_height}),
          options_(options), content_(std::move(content)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        const Size padding = options_.padding.size();
        // The child is measured in what the padding leaves, and the padding is then added back to
        // get the outer size that is wanted.
        const Size content = add_child(node, content_, limits.less(padding), node.place, context);
        const Size wanted{content.width + padding.width, content.height + padding.height};
        const Size size = limits.resolve(wanted);
        // Child positions count from this node's corner. With a left padding of 10 and a right one
        // of 10, a child 80 wide wants 100; if the limits resolve to 200, centring puts half of
        // the spare 100 before it, so x is 10 + 50 = 60.
        for (Node& child : node.children) {
            child.bounds.x = options_.padding.left +
                             align_within(size.width - wanted.width, options_.align_x);
            child.bounds.y = options_.padding.top +
                             align_within(size.height - wanted.height, options_.align_y);
        }
        return size;
    }

    void paint(const Node& node, PaintContext& context) const override {
        // Background and border come first, so content that reaches the edge covers them.
        context.recorder.fill_rect(node.bounds, options_.style.background);
        context.recorder.outline_rect(node.bounds, options_.style.border);
        if (options_.clip) {
            context.recorder.draw_clipped(node.bounds, [&] { Widget::paint(node, context); });
        } else {
            Widget::paint(node, context);
        }
    }

    Behaviour behaviour() const override { return {.clips = options_.clip}; }

private:
    ContainerOptions options_;
    Element content_;
};

} // namespace

Element container(const ContainerOptions& options, Element content) {
    return make_element<Container>(options, std::move(content));
}

Element padded(Padding padding, Element content) {
    return container({.padding = padding}, std::move(content));
}

Element centered(Extent extent, Element content) {
    return container({.width = extent.width,
                      .height = extent.height,
                      .align_x = Align::Center,
                      .align_y = Align::Center},
                     std::move(content));
}

Element space(Extent extent) {
    return make_element<Widget>(extent);
}

} // namespace torvyn::toolkit
