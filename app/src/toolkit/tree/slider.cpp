#include <cmath>

#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

class Slider final : public Widget {
public:
    explicit Slider(SliderOptions options)
        : Widget({options.width, options.height}), options_(std::move(options)) {}

    void paint(const Node& node, PaintContext& context) const override {
        const SliderStyle& style = options_.style;
        const Rect bounds = node.bounds;
        const float fraction = static_cast<float>(options_.value - options_.min) / range();
        const Rect handle{bounds.x + std::clamp(fraction, 0.F, 1.F) * travel(node), bounds.y,
                          style.handle_width, bounds.height};
        const auto draw_rail = [&](float from, float to, Color color) {
            const float top = bounds.center().y - style.rail_thickness / 2;
            context.recorder.fill_rect({from, top, to - from, style.rail_thickness}, color);
        };
        draw_rail(bounds.x, handle.x, style.rail_before);
        draw_rail(handle.right(), bounds.right(), style.rail_after);
        context.recorder.fill_rect(handle, style.handle);
    }

    Behaviour behaviour() const override { return {.takes_pointer = true, .cursor = Cursor::Hand}; }

    std::optional<Description> describe(const Node&) const override {
        return Description{.role = Role::Slider, .value = std::to_string(options_.value)};
    }

    void press(const Node& node, Press, InputContext& context) const override {
        drag(node, context);
    }

    void drag(const Node& node, InputContext& context) const override {
        const float moved = context.pointer.x - node.bounds.x - options_.style.handle_width / 2;
        const float fraction = std::clamp(moved / travel(node), 0.F, 1.F);
        const int value = options_.min + static_cast<int>(std::lround(fraction * range()));
        if (value != options_.value && options_.on_change) context.send(options_.on_change(value));
    }

private:
    float range() const { return static_cast<float>(std::max(options_.max - options_.min, 1)); }

    float travel(const Node& node) const {
        return std::max(node.bounds.width - options_.style.handle_width, 1.F);
    }

    SliderOptions options_;
};

} // namespace

Element slider(SliderOptions options) {
    return make_element<Slider>(std::move(options));
}

} // namespace torvyn::toolkit
