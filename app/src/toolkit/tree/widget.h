#pragma once

#include <optional>
#include <vector>

#include "toolkit/elements.h"
#include "toolkit/paint/recorder.h"
#include "toolkit/tree/role.h"
#include "toolkit/tree/state_store.h"

class QEvent;

namespace torvyn::toolkit {

/// The room along one axis. When it is exact, the element takes all of it, and its children may
/// fill it; otherwise the element takes what its content needs.
struct Limit {
    float room = UNLIMITED;
    bool exact = false;

    Limit less(float taken) const { return {std::max(room - taken, 0.F), exact}; }
    float resolve(float content) const { return exact ? room : std::min(content, room); }
};

struct Limits {
    Limit width;
    Limit height;

    static Limits exactly(Size size) { return {{size.width, true}, {size.height, true}}; }
    Limits less(Size taken) const { return {width.less(taken.width), height.less(taken.height)}; }
    Size resolve(Size content) const {
        return {width.resolve(content.width), height.resolve(content.height)};
    }
};

/// An element in its place, for as long as one layout lasts.
struct Node {
    Element element;
    /// Names the place, and outlasts the layout.
    Identity place = 0;
    /// From the parent's corner during layout, and from the window's after it.
    Rect bounds;
    /// The part of the bounds that no ancestor clips away.
    Rect visible;
    const Node* parent = nullptr;
    std::vector<Node> children;

    std::shared_ptr<const ShapedText> text;
    /// A tooltip's tip, which is placed when it shows.
    std::unique_ptr<Node> tip;

    bool hovered = false;
    bool pressed = false;
    bool focused = false;

    const Widget& widget() const { return *element.widget(); }
    /// The owner of the state: this kind of widget in this place.
    Identity identity() const;
};

struct LayoutContext {
    StateStore& states;
    Typesetter& typesetter;
};

struct PaintContext {
    StateStore& states;
    Recorder& recorder;
    Instant now;
    Color text_color;
    bool window_focused = true;
    /// When the picture will change without a message.
    std::optional<Instant> next_change;

    void change_at(Instant time) { next_change = std::min(next_change.value_or(time), time); }
};

struct InputContext {
    StateStore& states;
    Typesetter& typesetter;
    std::vector<Envelope>& messages;
    Instant now;
    Point pointer;

    void send(const Envelope& message) const {
        if (message) messages.push_back(message);
    }
};

struct Press {
    /// 2 for a double click, 3 for a triple one.
    int count = 1;
    bool shift = false;
};

/// How an element takes part in input.
struct Behaviour {
    /// Gets the presses on it, and keeps the pointer from the layers below.
    bool takes_pointer = false;
    bool takes_focus = false;
    bool scrolls = false;
    bool clips = false;
    Cursor cursor = Cursor::Arrow;
    Envelope on_enter;
    Envelope on_exit;
};

struct Description {
    Role role = Role::Text;
    std::string label;
    std::string value;
    Envelope message;
    bool truncated = false;
};

/// What one kind of element does. A widget never changes: its state lives in the `StateStore`.
class Widget {
public:
    explicit Widget(Extent extent, Size max_size = {UNLIMITED, UNLIMITED})
        : extent_(extent), max_size_(max_size) {}
    virtual ~Widget() = default;

    const Extent& extent() const { return extent_; }
    Size max_size() const { return max_size_; }

    /// Adds the node's children in their places, and gives the node's size.
    virtual Size arrange(Node& node, Limits limits, LayoutContext& context) const;
    virtual void paint(const Node& node, PaintContext& context) const;
    /// Where the node's tip has its corner.
    virtual Point place_tip(const Node& /*node*/, Size /*window*/) const { return {}; }

    virtual Behaviour behaviour() const { return {}; }
    virtual std::optional<Description> describe(const Node&) const { return std::nullopt; }

    virtual void press(const Node&, Press, InputContext&) const {}
    virtual void drag(const Node&, InputContext&) const {}
    virtual void release(const Node&, InputContext&) const {}
    virtual void scroll(const Node&, float /*distance*/, InputContext&) const {}
    virtual void focus(const Node&, InputContext&) const {}
    /// A key, input-method or input-method query event. True when it was used.
    virtual bool edit(const Node&, QEvent&, InputContext&) const { return false; }

private:
    Extent extent_;
    Size max_size_;
};

template <typename Kind, typename... Arguments>
Element make_element(Arguments&&... arguments) {
    return Element(std::make_shared<const Kind>(std::forward<Arguments>(arguments)...));
}

/// The node of an element that is not `Element{}`, within the limits of its parent.
Node lay_out(const Element& element, Limits parent, Identity place, LayoutContext& context);

/// Adds the node of `content`, if there is any, at the corner of `node`, and gives its size.
Size add_child(Node& node, const Element& content, Limits limits, Identity place,
               LayoutContext& context);

/// `own`, with what it leaves unset taken from the content and the padding around that.
Extent extent_around(const Element& content, Extent own = {}, Padding padding = {});

/// How far from the start something lies that leaves `spare` room.
float align_within(float spare, Align align);

} // namespace torvyn::toolkit
