/*
 * Turns a node of the widget tree into the flat Control that tests search and press. to_control()
 * starts from the widget's own description and fills in what lies elsewhere in the tree: a
 * button's label from its children or a tooltip, a text's message from its ancestors.
 */
#include "support/controls.h"

namespace torvyn::test {
namespace {

using namespace toolkit;

std::optional<std::string> first_text(const Node& node) {
    if (const auto own = node.widget().describe(node); own && own->role == Role::Text) {
        return own->label;
    }
    for (const Node& child : node.children) {
        if (auto found = first_text(child)) return found;
    }
    return std::nullopt;
}

// The button's own text wins, then the text of the nearest tooltip on it or around it, else the
// label is empty.
std::string label_of_button(const Node& node) {
    for (const Node* around = &node; around; around = around->parent) {
        if (around->tip) return first_text(node).value_or(first_text(*around->tip).value_or(""));
    }
    return first_text(node).value_or("");
}

Envelope message_around(const Node& node) {
    for (const Node* around = node.parent; around; around = around->parent) {
        if (!around->widget().behaviour().takes_pointer) continue;
        // The search ends at the nearest node that takes the pointer, even if it has no message,
        // so text in a disabled button does not borrow an outer one's.
        return around->widget().describe(*around).value_or(Description{}).message;
    }
    return {};
}

/// True when a text reaches out of something around it, up to the scrollable that it is in.
bool overflows(const Node& node) {
    // Half a unit of slack keeps rounding in the layout from counting as overflow. Only sizes are
    // compared, not positions.
    constexpr float tolerance = 0.5F;
    const Node* around = node.parent;
    // The scrollable itself is left out, since its content may rightly be larger than it is.
    for (; around && !around->widget().behaviour().scrolls; around = around->parent) {
        if (node.bounds.width > around->bounds.width + tolerance ||
            node.bounds.height > around->bounds.height + tolerance) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Control> to_control(const Node& node) {
    const std::optional<Description> description = node.widget().describe(node);
    if (!description) return std::nullopt;
    Control control{.kind = description->role,
                    .label = description->label,
                    .value = description->value,
                    .bounds = node.bounds,
                    .message = description->message,
                    .focused = node.focused};
    if (control.kind == Role::Button) control.label = label_of_button(node);
    if (control.kind == Role::Text) {
        control.message = message_around(node);
        control.truncated = description->truncated || overflows(node);
    }
    return control;
}

} // namespace torvyn::test
