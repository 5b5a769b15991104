#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

constexpr float SCROLLBAR_WIDTH = 10;
constexpr float MIN_THUMB_HEIGHT = 24;
/// How much more opaque the thumb is under the pointer.
constexpr float THUMB_HOVER_GAIN = 1.8F;

struct ScrollState {
    float offset = 0;
    /// How far below the thumb's top the pointer holds it.
    float grip = 0;
};

/// The geometry of a scrollable's node, whose first child is the content and whose last is the bar.
struct Viewport {
    explicit Viewport(const Node& node)
        : bounds(node.bounds), content(node.children.front().bounds),
          track_height(node.children.back().bounds.height) {}

    float max_offset() const { return content.height - bounds.height; }
    float thumb_travel() const { return std::max(track_height - thumb_height(), 1.F); }

    float thumb_height() const {
        const float proportional = track_height * bounds.height / content.height;
        return std::min(std::max(proportional, MIN_THUMB_HEIGHT), track_height);
    }

    Rect thumb() const {
        const float fraction = (bounds.y - content.y) / max_offset();
        return {bounds.right() - SCROLLBAR_WIDTH, bounds.y + fraction * thumb_travel(),
                SCROLLBAR_WIDTH, thumb_height()};
    }

    Rect bounds;
    Rect content;
    float track_height;
};

/// The last child of a scrollable whose content overflows.
class Scrollbar final : public Widget {
public:
    explicit Scrollbar(Color color) : Widget({SCROLLBAR_WIDTH, FILL}), color_(color) {}

    void paint(const Node& node, PaintContext& context) const override {
        const float gain = node.hovered || node.pressed ? THUMB_HOVER_GAIN : 1;
        context.recorder.fill_rect(Viewport(*node.parent).thumb(), color_.faded(gain));
    }

    Behaviour behaviour() const override { return {.takes_pointer = true}; }

    void press(const Node& node, Press, InputContext& context) const override {
        const Rect thumb = Viewport(*node.parent).thumb();
        context.states.get<ScrollState>(node.parent->identity()).grip =
            thumb.contains(context.pointer) ? context.pointer.y - thumb.y : thumb.height / 2;
        drag(node, context);
    }

    void drag(const Node& node, InputContext& context) const override {
        const Viewport viewport(*node.parent);
        auto& state = context.states.get<ScrollState>(node.parent->identity());
        const float moved = context.pointer.y - state.grip - viewport.bounds.y;
        state.offset = moved / viewport.thumb_travel() * viewport.max_offset();
    }

private:
    Color color_;
};

Extent extent_of_viewport(const ScrollableOptions& options, const Element& content) {
    return {extent_around(content, {.width = options.width}).width, options.height};
}

class Scrollable final : public Widget {
public:
    Scrollable(const ScrollableOptions& options, Element content)
        : Widget(extent_of_viewport(options, content)), content_(std::move(content)),
          scrollbar_(make_element<Scrollbar>(options.style.thumb)),
          below_thumb_(options.below_thumb) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        const Identity identity = node.identity();
        const Size content = add_child(node, content_, {.width = limits.width}, identity, context);
        const Size size = limits.resolve(content);
        context.states.keep(identity);
        if (content.height <= size.height + 0.5F) return size;

        // The stored offset stays as it is: a row or column may yet lay this out in less room.
        const float offset = context.states.get<ScrollState>(identity).offset;
        node.children.front().bounds.y = -std::clamp(offset, 0.F, content.height - size.height);
        const Limits track = Limits::exactly(size).less({0, below_thumb_});
        const Size bar = add_child(node, scrollbar_, track, identity, context);
        node.children.back().bounds.x = size.width - bar.width;
        return size;
    }

    void paint(const Node& node, PaintContext& context) const override {
        context.recorder.draw_clipped(node.bounds, [&] { Widget::paint(node, context); });
    }

    Behaviour behaviour() const override { return {.scrolls = true, .clips = true}; }

    std::optional<Description> describe(const Node&) const override {
        return Description{.role = Role::Scrollable};
    }

    void scroll(const Node& node, float distance, InputContext& context) const override {
        if (node.children.empty()) return;
        const Viewport viewport(node);
        const float offset = viewport.bounds.y - viewport.content.y + distance;
        context.states.get<ScrollState>(node.identity()).offset = std::min(
            offset, viewport.max_offset());
    }

private:
    Element content_;
    Element scrollbar_;
    float below_thumb_;
};

} // namespace

Element scrollable(const ScrollableOptions& options, Element content) {
    return make_element<Scrollable>(options, std::move(content));
}

} // namespace torvyn::toolkit
