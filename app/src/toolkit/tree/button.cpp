/*
 * Wraps an element so that the pointer acts on it: one wrapper sends its message on release and
 * restyles itself on hover, one sends on press and reports enter and exit, and one merely claims
 * the pointer. Each states its claim through `behaviour`. The two that carry messages also expose
 * their press message through `describe`.
 */
#include "toolkit/tree/wrapper.h"

namespace torvyn::toolkit {
namespace {

class Button final : public Wrapper {
public:
    // Size, padding and vertical centring are delegated to an inner container, which leaves this
    // class with only colours and input.
    Button(ButtonOptions options, Element content)
        : Wrapper(container({.padding = options.padding,
                             .width = options.width,
                             .height = options.height,
                             .align_y = Align::Center},
                            std::move(content))),
          style_(options.style), on_press_(std::move(options.on_press)) {}

    void paint(const Node& node, PaintContext& context) const override {
        Color background = style_.background;
        // Colours fall back step by step: hover text, then the style's text, then the colour
        // inherited from the context. A button without a message keeps its normal colours under
        // the pointer.
        Color text_color = style_.text.value_or(context.text_color);
        if (on_press_ && node.hovered) {
            background = style_.hover_background.value_or(background);
            text_color = style_.hover_text.value_or(text_color);
        }
        context.recorder.fill_rect(node.bounds, background);
        // The text colour reaches the content through the shared context. It is put back
        // afterwards, or whatever is painted next would inherit it.
        const Color outer = std::exchange(context.text_color, text_color);
        Widget::paint(node, context);
        context.text_color = outer;
    }

    Behaviour behaviour() const override {
        // The pointer is claimed even without a message; only the cursor shows the difference.
        return {.takes_pointer = true, .cursor = on_press_ ? Cursor::Hand : Cursor::Arrow};
    }

    std::optional<Description> describe(const Node&) const override {
        return Description{.role = Role::Button, .message = on_press_};
    }

    void release(const Node& node, InputContext& context) const override {
        // Pressing, sliding off and letting go sends nothing, which lets the user change their
        // mind.
        if (node.hovered) context.send(on_press_);
    }

private:
    // The content's place is this node's identity, whereas a Container hands on its own place
    // unchanged.
    Identity content_place(const Node& node) const override { return node.identity(); }

    ButtonStyle style_;
    Envelope on_press_;
};

class MouseArea final : public Wrapper {
public:
    MouseArea(MouseAreaOptions options, Element content)
        : Wrapper(std::move(content)), options_(std::move(options)) {}

    Behaviour behaviour() const override {
        // An area that only has enter or exit messages does not claim the pointer.
        return {.takes_pointer = static_cast<bool>(options_.on_press),
                .on_enter = options_.on_enter,
                .on_exit = options_.on_exit};
    }

    std::optional<Description> describe(const Node&) const override {
        return Description{.role = Role::MouseArea, .message = options_.on_press};
    }

    // Sent as soon as the press arrives, without waiting for the release as Button does.
    void press(const Node&, Press, InputContext& context) const override {
        context.send(options_.on_press);
    }

private:
    Identity content_place(const Node& node) const override { return node.identity(); }

    MouseAreaOptions options_;
};

class Opaque final : public Wrapper {
public:
    using Wrapper::Wrapper;

    Behaviour behaviour() const override { return {.takes_pointer = true}; }
};

} // namespace

Element button(ButtonOptions options, Element content) {
    return make_element<Button>(std::move(options), std::move(content));
}

Element mouse_area(MouseAreaOptions options, Element content) {
    return make_element<MouseArea>(std::move(options), std::move(content));
}

Element opaque(Element content) {
    return make_element<Opaque>(std::move(content));
}

} // namespace torvyn::toolkit
