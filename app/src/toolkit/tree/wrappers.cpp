/*
 * Elements that wrap other content and change one thing about it: its offset, its identity, the
 * layer it is painted on, or the tip beside it. They leave the layout to `Wrapper` and override
 * only the step they change. `Responsive` is the exception: it has no content until layout, when
 * it builds some for the room it gets. The functions at the end are the way to make them, as the
 * classes are local.
 */
#include "toolkit/tree/wrapper.h"

namespace torvyn::toolkit {
namespace {

class Translate final : public Wrapper {
public:
    Translate(Point offset, Element content) : Wrapper(std::move(content)), offset_(offset) {}

    // The child exists only after the base has arranged it, so the offset comes second. The size
    // returned is that of the unmoved content, so the offset does not change the room it takes up.
    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        const Size size = Wrapper::arrange(node, limits, context);
        for (Node& child : node.children) {
            child.bounds.x = offset_.x;
            child.bounds.y = offset_.y;
        }
        return size;
    }

private:
    Point offset_;
};

// The content's place comes from the key alone and not from the parent, so its state follows it
// when it moves among its siblings. The same key used twice names the same place, and widgets of
// one kind there share an identity.
class Keyed final : public Wrapper {
public:
    Keyed(std::string_view key, Element content)
        : Wrapper(std::move(content)), place_(hash_of(key)) {}

private:
    Identity content_place(const Node&) const override { return place_; }

    Identity place_;
};

class Cached final : public Wrapper {
public:
    Cached(float opacity, Element content) : Wrapper(std::move(content)), opacity_(opacity) {}

    void paint(const Node& node, PaintContext& context) const override {
        // The call names `Widget::paint` because a plain `paint` would enter this override again
        // without end. The callback refers to `node` and `context`, so it must not outlive this
        // call.
        context.recorder.draw_layer(node.bounds, opacity_, [&] { Widget::paint(node, context); });
    }

private:
    float opacity_;
};

class Tooltip final : public Wrapper {
public:
    Tooltip(const TooltipOptions& options, Element content, Element tip)
        : Wrapper(std::move(content)), options_(options),
          tip_(padded(Padding::all(options.padding), std::move(tip))) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        // Default limits are unlimited and not exact, so the tip gets the size of its content. It
        // is kept out of `children`, so painting the children does not paint it. Its place is this
        // node's identity, while the content keeps the node's place.
        node.tip = std::make_unique<Node>(lay_out(tip_, {}, node.identity(), context));
        return Wrapper::arrange(node, limits, context);
    }

    // Needs a node that `arrange` has been through, as it reads the tip. The corner starts out
    // centred on the anchor along both axes, and the side then replaces one of them: on top, with
    // the anchor at 100, a gap of 8 and a tip 30 high, y is 62.
    Point place_tip(const Node& node, Size window) const override {
        const Size tip = node.tip->bounds.size();
        const Rect anchor = node.bounds;
        Point corner = anchor.center() - Point{tip.width / 2, tip.height / 2};
        switch (options_.side) {
            case Side::Top: corner.y = anchor.y - options_.gap - tip.height; break;
            case Side::Right: corner.x = anchor.right() + options_.gap; break;
            case Side::Bottom: corner.y = anchor.bottom() + options_.gap; break;
            case Side::Left: corner.x = anchor.x - options_.gap - tip.width; break;
        }
        // The lower bound is applied last, so a tip larger than the window starts at 0 and loses
        // its far end: 250 in a window of 200 gives -50, then 0.
        return {std::max(std::min(corner.x, window.width - tip.width), 0.F),
                std::max(std::min(corner.y, window.height - tip.height), 0.F)};
    }

private:
    TooltipOptions options_;
    Element tip_;
};

class Responsive final : public Widget {
public:
    Responsive(Extent extent, std::function<Element(Size)> build)
        : Widget(extent), build_(std::move(build)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        // Runs at each layout of this node, and an axis without a bound passes `UNLIMITED` to the
        // callback.
        const Element content = build_({limits.width.room, limits.height.room});
        return limits.resolve(add_child(node, content, limits, node.place, context));
    }

private:
    std::function<Element(Size)> build_;
};

} // namespace

Element translate(Point offset, Element content) {
    return make_element<Translate>(offset, std::move(content));
}

Element keyed(std::string_view key, Element content) {
    // Empty content stays an empty element, so that callers can still test for it.
    return content ? make_element<Keyed>(key, std::move(content)) : Element();
}

Element cached(float opacity, Element content) {
    return make_element<Cached>(opacity, std::move(content));
}

Element tooltip(const TooltipOptions& options, Element content, Element tip) {
    return make_element<Tooltip>(options, std::move(content), std::move(tip));
}

Element responsive(Extent extent, std::function<Element(Size)> build) {
    return make_element<Responsive>(extent, std::move(build));
}

Element responsive(std::function<Element(Size)> build) {
    return responsive({FILL, FILL}, std::move(build));
}

} // namespace torvyn::toolkit
