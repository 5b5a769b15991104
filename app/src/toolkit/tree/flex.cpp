/*
 * Lays out rows and columns with one algorithm, which Axis turns to the right direction.
 * Flex::arrange hands its inner limits to a LineLayout, which creates the child nodes and sizes
 * them in passes that share one remaining room. Flex then walks the sized nodes to place them and
 * adds the padding. Sizing has to be complete before placing, because alignment needs the
 * thickness of the whole line.
 */
#include <algorithm>

#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

/// Reads two-dimensional values along and across a row or a column.
struct Axis {
    bool is_horizontal = true;

    template <typename Pair>
    auto along(const Pair& pair) const {
        return is_horizontal ? pair.width : pair.height;
    }

    template <typename Pair>
    auto across(const Pair& pair) const {
        return is_horizontal ? pair.height : pair.width;
    }

    template <typename Pair, typename Value>
    Pair pack(Value main, Value cross) const {
        // Turns a main and a cross value back into a pair: 30 and 5 become {30, 5} in a row and
        // {5, 30} in a column.
        return is_horizontal ? Pair{main, cross} : Pair{cross, main};
    }
};

// A line without a length of its own fills a direction as soon as one child does, so that the
// child gets room to fill. A length set in the options is left alone.
Extent extent_of_line(const FlexOptions& options, const Elements& children) {
    Extent extent{options.width, options.height};
    const auto inherit = [](Length& own, Length child) {
        if (own.kind == Length::Kind::Unset && child.fills()) own = FILL;
    };
    for (const Element& child : children) {
        if (!child) continue;
        inherit(extent.width, child.widget()->extent().width);
        inherit(extent.height, child.widget()->extent().height);
    }
    return extent;
}

/// Shares the room of a row or column among its children.
class LineLayout {
public:
    LineLayout(Node& node, const Elements& children, Axis axis, Limits inner, float spacing,
               LayoutContext& context)
        : nodes_(node.children), axis_(axis), main_(axis.along(inner)), cross_(axis.across(inner)),
          context_(context) {
        // Filled once here and only overwritten in place later, so pointers into the vector stay
        // valid while sizing.
        nodes_.reserve(children.size());
        for (std::size_t index = 0; index < children.size(); ++index) {
            if (children[index]) {
                // The place is mixed from the index in the full list, empty entries included. When
                // an optional child disappears, those after it keep their places.
                nodes_.push_back({.element = children[index], .place = mix(node.place, index)});
            }
        }
        // Gaps are taken off before anything is shared: three children at a spacing of 8 give up
        // 16. The check for no nodes keeps the unsigned `size() - 1` from wrapping.
        if (!nodes_.empty()) main_ = main_.less(spacing * static_cast<float>(nodes_.size() - 1));
    }

    // The order matters, since each of the first two passes lowers `main_` for the next: fixed
    // children first, then those sized by content, and the filling ones get the rest. Stretching
    // comes last because it needs the final thickness.
    void size_children() {
        size_fixed();
        size_by_content();
        size_filling();
        if (!cross_.exact) stretch_across();
    }

    float thickness() const {
        float thickest = 0;
        for (const Node& child : nodes_) {
            thickest = std::max(thickest, axis_.across(child.bounds));
        }
        return thickest;
    }

private:
    Length length_of(const Node& child) const { return axis_.along(child.widget().extent()); }
    bool is_fixed(const Node& child) const { return length_of(child).kind == Length::Kind::Fixed; }
    // Filling only has a meaning when the line's length is settled. Otherwise such a child is
    // sized by its content.
    bool fills(const Node& child) const { return main_.exact && length_of(child).fills(); }
    bool follows_content(const Node& child) const { return !is_fixed(child) && !fills(child); }

    float measure(Node& child, Limit main) {
        // May run more than once for a child: the new layout replaces the node with everything
        // below it, at the same place.
        child = lay_out(child.element, axis_.pack<Limits>(main, cross_), child.place, context_);
        return axis_.along(child.bounds);
    }

    void size_fixed() {
        for (Node& child : nodes_) {
            // Each fixed child sees only the room that earlier ones left.
            if (is_fixed(child)) main_ = main_.less(measure(child, main_));
        }
    }

    void size_by_content() {
        float wanted = 0;
        for (Node& child : nodes_) {
            // Each child is offered the same room, and `main_` is lowered only once the sum is
            // known, so the result does not depend on the children's order.
            if (follows_content(child)) wanted += measure(child, {main_.room, false});
        }
        if (wanted <= main_.room) {
            main_ = main_.less(wanted);
        } else {
            squeeze_largest();
        }
    }

    /// From the smallest child up, none gets more than an equal share of what is left.
    void squeeze_largest() {
        std::vector<Node*> waiting;
        for (Node& child : nodes_) {
            if (follows_content(child)) waiting.push_back(&child);
        }
        // Sorted from largest to smallest, so the smallest is at the back, where the loop takes
        // it.
        std::ranges::stable_sort(
            waiting, std::greater(), [&](const Node* child) { return axis_.along(child->bounds); });
        for (; !waiting.empty(); waiting.pop_back()) {
            Node& child = *waiting.back();
            // With a room of 100 and wishes of 10, 50 and 80, the first share is 33.3 and the 10
            // stays. That leaves 90 for two, so the 50 is cut to 45, and the 80 gets the last 45.
            const float share = main_.room / static_cast<float>(waiting.size());
            if (axis_.along(child.bounds) > share) measure(child, {share, false});
            // Subtracts the size that came out, not the share, so whatever a child leaves unused
            // goes to the larger ones.
            main_ = main_.less(axis_.along(child.bounds));
        }
    }

    void size_filling() {
        float portions = 0;
        for (const Node& child : nodes_) {
            if (fills(child)) portions += length_of(child).value;
        }
        // A room of 120 with portions 1 and 2 gives a share of 40, hence 40 and 80. Without
        // portions there is nothing to divide by.
        const float share = portions > 0 ? main_.room / portions : 0;
        for (Node& child : nodes_) {
            if (fills(child)) measure(child, {share * length_of(child).value, true});
        }
    }

    /// In a line as thick as its content, children that fill across it match the thickest one.
    void stretch_across() {
        // The thickness becomes an exact limit, which `measure` then passes on to the children
        // laid out again.
        cross_ = {thickness(), true};
        for (Node& child : nodes_) {
            if (axis_.across(child.widget().extent()).fills() &&
                axis_.across(child.bounds) < cross_.room) {
                // The length along the line is passed back in as it stands, so that only the
                // thickness is meant to change.
                measure(child, {axis_.along(child.bounds), fills(child)});
            }
        }
    }

    std::vector<Node>& nodes_;
    Axis axis_;
    /// Along the line, this is the room that is still free.
    Limit main_;
    Limit cross_;
    LayoutContext& context_;
};

class Flex final : public Widget {
public:
    // `max_width` limits the horizontal direction for columns as well as rows; the height has no
    // limit of its own.
    Flex(Axis axis, const FlexOptions& options, Elements children)
        : Widget(extent_of_line(options, children), {options.max_width, UNLIMITED}), axis_(axis),
          options_(options), children_(std::move(children)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        const Size padding = options_.padding.size();
        const Limits inner = limits.less(padding);
        LineLayout line(node, children_, axis_, inner, options_.spacing, context);
        line.size_children();

        // Can be more than the thickest child needs when the limits demand it, and the children
        // are aligned within that.
        const float thickness = axis_.across(inner).resolve(line.thickness());
        float end = 0;
        // Children of 30 and 50 in a row with a spacing of 10 and a left padding of 5 land at x 5
        // and 45, and `end` finishes at 90. The gap goes before each child but the first, matching
        // the room set aside in LineLayout.
        for (Node& child : node.children) {
            if (&child != &node.children.front()) end += options_.spacing;
            const float spare = thickness - axis_.across(child.bounds);
            const auto corner = axis_.pack<Point>(end, align_within(spare, options_.align));
            child.bounds.x = options_.padding.left + corner.x;
            child.bounds.y = options_.padding.top + corner.y;
            end += axis_.along(child.bounds);
        }
        const auto content = axis_.pack<Size>(end, thickness);
        return limits.resolve({content.width + padding.width, content.height + padding.height});
    }

private:
    Axis axis_;
    FlexOptions options_;
    Elements children_;
};

} // namespace

Element row(const FlexOptions& options, Elements children) {
    return make_element<Flex>(Axis{.is_horizontal = true}, options, std::move(children));
}

Element row(Elements children) {
    return row({}, std::move(children));
}

Element column(const FlexOptions& options, Elements children) {
    return make_element<Flex>(Axis{.is_horizontal = false}, options, std::move(children));
}

Element column(Elements children) {
    return column({}, std::move(children));
}

} // namespace torvyn::toolkit
