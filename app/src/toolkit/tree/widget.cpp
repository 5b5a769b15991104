/*
 * Turns elements into a tree of nodes. `lay_out` narrows the parent's limits by the widget's
 * extent and maximum, then hands them to the widget's `arrange`, which can come back through
 * `add_child` for its content. So limits go down the tree and sizes come back up. A fresh node has
 * its corner at 0, 0, and the parent moves it afterwards.
 */
#include "toolkit/tree/widget.h"

#include <cmath>
#include <typeinfo>

namespace torvyn::toolkit {
namespace {

Limit narrow(Limit parent, Length length, float max) {
    const float room = std::min(parent.room, max);
    // A fixed length is exact whatever the parent is, but never leaves the room: 300 in a room of
    // 200 gives 200, and a negative one gives 0.
    if (length.kind == Length::Kind::Fixed) {
        return {std::min(std::max(0.F, length.value), room), true};
    }
    // Filling needs an exact parent and a finite room. Otherwise the element falls back to the
    // size of its content, since endless room cannot be a size.
    return {room, length.fills() && parent.exact && std::isfinite(room)};
}

// A length of its own wins. Fixed content of 100 with 16 of padding gives 116, filling content
// passes its fill on, and otherwise the length stays unset.
Length length_around(Length content, Length own, float padding) {
    if (own.kind != Length::Kind::Unset) return own;
    if (content.kind == Length::Kind::Fixed) return content.value + padding;
    return content.fills() ? content : own;
}

} // namespace

Identity Node::identity() const {
    const Widget& kind = widget();
    // `typeid` on the reference gives the widget's actual class, so another kind of widget in the
    // same place does not take over the state.
    return mix(place, reinterpret_cast<std::uintptr_t>(&typeid(kind)));
}

Size Widget::arrange(Node&, Limits limits, LayoutContext&) const {
    return limits.resolve({});
}

void Widget::paint(const Node& node, PaintContext& context) const {
    for (const Node& child : node.children) {
        child.widget().paint(child, context);
    }
}

Node lay_out(const Element& element, Limits parent, Identity place, LayoutContext& context) {
    const Widget& widget = *element.widget();
    const Limits limits{narrow(parent.width, widget.extent().width, widget.max_size().width),
                        narrow(parent.height, widget.extent().height, widget.max_size().height)};
    Node node{.element = element, .place = place};
    const Size size = widget.arrange(node, limits, context);
    node.bounds = {0, 0, size.width, size.height};
    return node;
}

Size add_child(Node& node, const Element& content, Limits limits, Identity place,
               LayoutContext& context) {
    // Empty content adds no node, so `children` may hold fewer nodes than there were calls. Adding
    // one can move the earlier children in memory, so keep no reference to them across calls.
    if (!content) return {};
    return node.children.emplace_back(lay_out(content, limits, place, context)).bounds.size();
}

Extent extent_around(const Element& content, Extent own, Padding padding) {
    if (!content) return own;
    const Extent& inner = content.widget()->extent();
    return {length_around(inner.width, own.width, padding.size().width),
            length_around(inner.height, own.height, padding.size().height)};
}

float align_within(float spare, Align align) {
    switch (align) {
        case Align::Center: return spare / 2;
        case Align::End: return spare;
        default: return 0;
    }
}

} // namespace torvyn::toolkit
