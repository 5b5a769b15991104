#include "toolkit/tree/surface.h"

#include <algorithm>

#include "toolkit/services.h"

namespace torvyn::toolkit {
namespace {

/// Moves a laid-out tree into window coordinates, and lists its nodes in painting order.
void place(Node& node, Point corner, Rect clip, std::vector<Node*>& nodes) {
    node.bounds.x += corner.x;
    node.bounds.y += corner.y;
    node.visible = intersection(node.bounds, clip);
    nodes.push_back(&node);
    if (node.children.empty()) return;

    if (node.widget().behaviour().clips) clip = node.visible;
    for (Node& child : node.children) {
        child.parent = &node;
        place(child, node.bounds.origin(), clip, nodes);
    }
}

bool is_inside(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) {
        node = node->parent;
    }
    return node != nullptr;
}

} // namespace

void Surface::lay_out(const Element& view, Size size) {
    LayoutContext context{states_, typesetter_};
    states_.begin_layout();
    root_ = toolkit::lay_out(view ? view : space(), Limits::exactly(size), 0, context);
    states_.end_layout();

    size_ = size;
    nodes_.clear();
    place(root_, {}, {0, 0, size.width, size.height}, nodes_);
    needs_layout_ = false;
    if (!find(focused_)) focused_.reset();
    mark_nodes();
}

Surface::Frame Surface::record(PixelRect target, float scale, const Theme& theme) {
    Recorder recorder(target, scale);
    PaintContext context{
        .states = states_,
        .recorder = recorder,
        .now = now(),
        .text_color = theme.text,
        .window_focused = window_focused_};
    recorder.fill_rect({0, 0, size_.width, size_.height}, theme.background.with_alpha(1));
    root_.widget().paint(root_, context);
    record_tip(context);
    return {std::move(recorder).finish(), context.next_change};
}

void Surface::move_pointer(std::optional<Point> point) {
    pointer_ = point;
    mark_nodes();
    if (const Node* held = find(pressed_); held && point) {
        InputContext context = input_context();
        held->widget().drag(*held, context);
    }
}

void Surface::press_pointer(Press press) {
    forget_press();
    const Node* taker = pointer_ ? find_taker(*pointer_) : nullptr;
    InputContext context = input_context();
    focused_.reset();
    if (!taker) return;

    pressed_ = taker->identity();
    if (taker->widget().behaviour().takes_focus) focused_ = pressed_;
    taker->widget().press(*taker, press, context);
}

void Surface::release_pointer() {
    if (const Node* held = find(pressed_)) {
        InputContext context = input_context();
        held->widget().release(*held, context);
    }
    forget_press();
}

void Surface::forget_press() {
    pressed_.reset();
    mark_nodes();
}

void Surface::scroll(float distance) {
    for (const Node* node : topmost_first()) {
        if (!node->hovered || !node->widget().behaviour().scrolls) continue;
        InputContext context = input_context();
        return node->widget().scroll(*node, distance, context);
    }
}

Cursor Surface::cursor() const {
    const Node* node = find(pressed_);
    if (!node && pointer_) node = find_taker(*pointer_);
    return node ? node->widget().behaviour().cursor : Cursor::Arrow;
}

void Surface::move_focus(bool backwards) {
    std::vector<const Node*> inputs;
    for (const Node* node : nodes_) {
        if (node->widget().behaviour().takes_focus && !is_covered(*node)) inputs.push_back(node);
    }
    if (inputs.empty()) return;
    if (backwards) std::ranges::reverse(inputs);

    auto next = std::ranges::find(inputs, find(focused_));
    if (next != inputs.end()) ++next;
    focus(next == inputs.end() ? *inputs.front() : **next);
}

void Surface::clear_focus() {
    focused_.reset();
    mark_nodes();
}

bool Surface::edit(QEvent& event) {
    const Node* input = find(focused_);
    // A dialog that has opened over the input takes the keyboard from it.
    if (!input || is_covered(*input)) return false;
    InputContext context = input_context();
    return input->widget().edit(*input, event, context);
}

void Surface::reveal(const Node& node) {
    const Node* viewport = node.parent;
    while (viewport && !viewport->widget().behaviour().scrolls) {
        viewport = viewport->parent;
    }
    if (!viewport) return;

    const bool shows_whole = node.bounds.y >= viewport->bounds.y &&
                             node.bounds.bottom() <= viewport->bounds.bottom();
    if (shows_whole && !is_covered(node)) return;
    // To the middle, because other layers may lie over the edges.
    InputContext context = input_context();
    viewport->widget().scroll(
        *viewport, node.bounds.center().y - viewport->bounds.center().y, context);
}

std::vector<Node*> Surface::topmost_first() const {
    return {nodes_.rbegin(), nodes_.rend()};
}

InputContext Surface::input_context() {
    needs_layout_ = true;
    return {states_, typesetter_, messages_, now(), pointer_.value_or(Point{})};
}

Node* Surface::find(std::optional<Identity> identity) const {
    if (!identity) return nullptr;
    const auto found = std::ranges::find(nodes_, *identity, &Node::identity);
    return found == nodes_.end() ? nullptr : *found;
}

const Node* Surface::find_taker(Point point) const {
    for (const Node* node : topmost_first()) {
        if (node->visible.contains(point) && node->widget().behaviour().takes_pointer) return node;
    }
    return nullptr;
}

// A node that is scrolled out of sight is judged by the nearest thing around it that shows.
bool Surface::is_covered(const Node& node) const {
    const Node* shown = &node;
    while (shown->parent && shown->visible.width * shown->visible.height <= 0) {
        shown = shown->parent;
    }
    for (const Node* other : topmost_first()) {
        if (other == &node) break;
        if (other->widget().behaviour().takes_pointer && !is_inside(other, *shown) &&
            other->visible.contains(shown->visible.center())) {
            return true;
        }
    }
    return false;
}

void Surface::focus(const Node& node) {
    focused_ = node.identity();
    InputContext context = input_context();
    node.widget().focus(node, context);
    reveal(node);
}

// The pointer reaches what takes it, everything around that, and the layers over it.
void Surface::mark_nodes() {
    const Node* taker = pointer_ ? find_taker(*pointer_) : nullptr;
    bool reached = taker == nullptr;
    for (Node* node : nodes_) {
        reached = reached || node == taker;
        node->hovered = pointer_ && node->visible.contains(*pointer_) &&
                        (reached || is_inside(taker, *node));
        node->pressed = pressed_ && node->identity() == pressed_;
        node->focused = focused_ && node->identity() == focused_;
    }
    report_crossings();
}

void Surface::report_crossings() {
    std::map<Identity, Envelope> entered;
    std::vector<Envelope> entries;
    for (const Node* node : nodes_) {
        if (!node->hovered) continue;
        const Behaviour behaviour = node->widget().behaviour();
        if (!behaviour.on_enter && !behaviour.on_exit) continue;
        entered[node->identity()] = behaviour.on_exit;
        if (entered_.erase(node->identity()) == 0) entries.push_back(behaviour.on_enter);
    }
    for (const auto& [left, on_exit] : std::exchange(entered_, std::move(entered))) {
        messages_.push_back(on_exit);
    }
    messages_.insert(messages_.end(), entries.begin(), entries.end());
}

void Surface::record_tip(PaintContext& context) {
    for (Node* node : topmost_first()) {
        if (!node->hovered || !node->tip) continue;
        Node& tip = *node->tip;
        if (!tip.parent) {
            std::vector<Node*> placed;
            tip.parent = node;
            place(tip, node->widget().place_tip(*node, size_), root_.visible, placed);
        }
        return tip.widget().paint(tip, context);
    }
}

} // namespace torvyn::toolkit
