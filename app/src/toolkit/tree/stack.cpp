#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

/// The index of the layer that sizes the stack: the first one from `base` on that is there.
std::size_t find_base(const Elements& layers, std::size_t base) {
    while (base < layers.size() && !layers[base]) {
        ++base;
    }
    return base;
}

class Stack final : public Widget {
public:
    Stack(Extent extent, Elements layers, std::size_t base)
        : Widget(base < layers.size() ? extent_around(layers[base], extent) : extent),
          given_(extent), layers_(std::move(layers)), base_(base) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        Node base;
        if (base_ < layers_.size()) {
            base = lay_out(layers_[base_], limits, mix(node.place, base_), context);
        }
        // A base that fills may stop at a maximum, and the stack then stops with it.
        if (base.element && given_.width.kind == Length::Kind::Unset) limits.width.exact = false;
        if (base.element && given_.height.kind == Length::Kind::Unset) limits.height.exact = false;
        const Size size = limits.resolve(base.bounds.size());

        node.children.reserve(layers_.size());
        for (std::size_t index = 0; index < layers_.size(); ++index) {
            if (index == base_) {
                node.children.push_back(std::exchange(base, {}));
            } else {
                add_child(
                    node, layers_[index], Limits::exactly(size), mix(node.place, index), context);
            }
        }
        return size;
    }

private:
    Extent given_;
    Elements layers_;
    std::size_t base_;
};

} // namespace

Element stack(const StackOptions& options, Elements layers) {
    const std::size_t base = find_base(layers, options.base);
    return make_element<Stack>(Extent{options.width, options.height}, std::move(layers), base);
}

Element stack(Elements layers) {
    return stack({}, std::move(layers));
}

} // namespace torvyn::toolkit
