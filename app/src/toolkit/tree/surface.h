#pragma once

#include <map>

#include "toolkit/program.h"
#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {

/// The content of a window: the laid-out view, and the pointer, focus and state that outlast it.
/// Input acts on the latest layout and makes a new one necessary when it has changed any state.
class Surface {
public:
    explicit Surface(Typesetter& typesetter) : typesetter_(typesetter) {}

    void lay_out(const Element& view, Size size);
    bool needs_layout() const { return needs_layout_; }

    struct Frame {
        DisplayList items;
        /// When the picture will change without a message.
        std::optional<Instant> next_change;
    };

    Frame record(PixelRect target, float scale, const Theme& theme);

    /// No point means that the pointer has left the window.
    void move_pointer(std::optional<Point> point);
    void press_pointer(Press press);
    void release_pointer();
    /// Ends a press whose release will never be seen.
    void forget_press();
    void scroll(float distance);
    Cursor cursor() const;

    void move_focus(bool backwards);
    void clear_focus();
    std::optional<Identity> focused() const { return focused_; }
    void set_window_focused(bool focused) { window_focused_ = focused; }
    /// Hands a key or input-method event to the focused input. True when that has used it.
    bool edit(QEvent& event);

    /// Scrolls the node into sight.
    void reveal(const Node& node);

    /// In painting order.
    const std::vector<Node*>& nodes() const { return nodes_; }
    std::vector<Envelope> take_messages() { return std::exchange(messages_, {}); }

private:
    std::vector<Node*> topmost_first() const;
    InputContext input_context();
    Node* find(std::optional<Identity> identity) const;
    const Node* find_taker(Point point) const;
    bool is_covered(const Node& node) const;
    void focus(const Node& node);
    void mark_nodes();
    void report_crossings();
    void record_tip(PaintContext& context);

    Typesetter& typesetter_;
    StateStore states_;
    Node root_;
    Size size_;
    std::vector<Node*> nodes_;
    bool needs_layout_ = true;

    std::optional<Point> pointer_;
    std::optional<Identity> pressed_;
    std::optional<Identity> focused_;
    bool window_focused_ = true;
    /// The mouse areas under the pointer, with what each sends when it no longer is.
    std::map<Identity, Envelope> entered_;
    std::vector<Envelope> messages_;
};

} // namespace torvyn::toolkit
