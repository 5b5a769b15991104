#pragma once

#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {

/// A widget that takes exactly the room of its content.
class Wrapper : public Widget {
public:
    explicit Wrapper(Element content)
        : Widget(extent_around(content)), content_(std::move(content)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        return add_child(node, content_, limits, content_place(node), context);
    }

private:
    virtual Identity content_place(const Node& node) const { return node.place; }

    Element content_;
};

} // namespace torvyn::toolkit
