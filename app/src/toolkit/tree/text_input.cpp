#include <cmath>

#include <QInputMethodQueryEvent>
#include <QKeyEvent>

#include "toolkit/tree/line_editor.h"
#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

using namespace std::chrono_literals;

constexpr Duration BLINK_HALF_PERIOD = 500ms;
constexpr float CARET_WIDTH = 1;
constexpr float BULLET_ENLARGEMENT = 1.8F;

struct InputState {
    /// Made when the input first gets the focus.
    std::shared_ptr<LineEditor> editor;
    EditorDisplay display;
    /// The caret's x at each position of the displayed text.
    std::vector<float> carets;
    /// How far the text is shifted to the left to keep the caret in sight.
    float shift = 0;
    Instant last_activity;
    bool selects_by_dragging = false;

    float x_at(int position) const {
        return carets[std::min(static_cast<std::size_t>(position), carets.size() - 1)];
    }
};

bool is_enter(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

TextOptions plain_text_options(const TextInputOptions& options) {
    return {.font = options.font, .size = options.size, .overflow = Overflow::Clip};
}

/// At the size of the letters, bullets would be too small to count.
TextOptions value_text_options(const TextInputOptions& options) {
    TextOptions result = plain_text_options(options);
    if (options.masked) {
        result.size *= BULLET_ENLARGEMENT;
        result.line_height /= BULLET_ENLARGEMENT;
    }
    return result;
}

class TextInput final : public Widget {
public:
    explicit TextInput(TextInputOptions options)
        : Widget({options.width, options.height}), options_(std::move(options)) {}

    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        context.states.keep(node.identity());
        auto& state = context.states.get<InputState>(node.identity());
        follow_value(state, context.typesetter);
        const std::string& shown = state.display.text;
        node.text = shown.empty()
                        ? context.typesetter.shape(
                              options_.placeholder, plain_text_options(options_), UNLIMITED)
                        : context.typesetter.shape(shown, value_text_options(options_), UNLIMITED);
        const Size padding = options_.padding.size();
        return limits.resolve({node.text->size.width + CARET_WIDTH + padding.width,
                               node.text->line_height + padding.height});
    }

    void paint(const Node& node, PaintContext& context) const override {
        auto& state = context.states.get<InputState>(node.identity());
        const TextInputStyle& style = options_.style;
        const Rect line = line_bounds(node);
        if (node.focused) context.recorder.fill_rect(field_bounds(node), style.focused_background);
        state.shift = node.focused ? shift_to_caret(state, line.width) : 0;

        context.recorder.draw_clipped({line.x, node.bounds.y, line.width, node.bounds.height}, [&] {
            if (node.focused) paint_marks(state, line, context);
            context.recorder.draw_text(node.text, {line.x - state.shift, line.y},
                                       state.display.text.empty() ? style.placeholder : style.text);
        });
    }

    Behaviour behaviour() const override {
        return {.takes_pointer = true, .takes_focus = true, .cursor = Cursor::Text};
    }

    std::optional<Description> describe(const Node&) const override {
        return Description{.role = Role::TextInput,
                           .label = options_.placeholder,
                           .value = options_.value,
                           .message = options_.on_submit};
    }

    void focus(const Node& node, InputContext& context) const override {
        activate(node, context).editor->move_caret(std::numeric_limits<int>::max(), false);
    }

    void press(const Node& node, Press press, InputContext& context) const override {
        InputState& state = activate(node, context);
        const int position = position_at(node, state, context.pointer.x);
        state.selects_by_dragging = press.count == 1;
        if (press.count == 1) {
            state.editor->move_caret(position, press.shift);
        } else if (press.count == 2) {
            state.editor->select_word(position);
        } else {
            state.editor->select_all();
        }
    }

    void drag(const Node& node, InputContext& context) const override {
        InputState& state = activate(node, context);
        if (state.selects_by_dragging) {
            state.editor->move_caret(position_at(node, state, context.pointer.x), true);
        }
    }

    bool edit(const Node& node, QEvent& event, InputContext& context) const override {
        if (event.type() == QEvent::InputMethodQuery) return answer_query(node, event, context);
        if (is_enter(event)) {
            context.send(options_.on_submit);
            return true;
        }
        LineEditor& editor = *activate(node, context).editor;
        const bool used = editor.handle(event);
        if (options_.on_input && editor.value() != options_.value) {
            context.send(options_.on_input(editor.value()));
        }
        return used;
    }

private:
    void follow_value(InputState& state, Typesetter& typesetter) const {
        if (!state.editor) {
            state.display.text = options_.masked ? mask_text(options_.value) : options_.value;
            return;
        }
        state.editor->follow(options_.value, options_.masked);
        EditorDisplay display = state.editor->display();
        if (state.carets.empty() || display.text != state.display.text) {
            state.carets = typesetter.caret_positions(display.text, value_text_options(options_));
        }
        state.display = std::move(display);
    }

    InputState& activate(const Node& node, InputContext& context) const {
        auto& state = context.states.get<InputState>(node.identity());
        if (!state.editor) state.editor = std::make_shared<LineEditor>();
        follow_value(state, context.typesetter);
        state.last_activity = context.now;
        return state;
    }

    /// Tells an input method about the text, and where to show its candidates.
    bool answer_query(const Node& node, QEvent& event, InputContext& context) const {
        auto& state = context.states.get<InputState>(node.identity());
        state.editor->handle(event);
        const Rect line = line_bounds(node);
        const float x = line.x + state.x_at(state.display.caret) - state.shift;
        static_cast<QInputMethodQueryEvent&>(event).setValue(
            Qt::ImCursorRectangle, QRectF(x, line.y, CARET_WIDTH, line.height));
        return true;
    }

    Rect line_bounds(const Node& node) const {
        const Padding& padding = options_.padding;
        const float height = node.text->line_height;
        const float spare = node.bounds.height - padding.size().height - height;
        return {node.bounds.x + padding.left, node.bounds.y + padding.top + spare / 2,
                node.bounds.width - padding.size().width, height};
    }

    /// The line with its padding. An input that fills its frame only takes presses beyond it.
    Rect field_bounds(const Node& node) const {
        const Rect line = line_bounds(node);
        const Padding& padding = options_.padding;
        return {node.bounds.x, line.y - padding.top, node.bounds.width,
                line.height + padding.size().height};
    }

    int position_at(const Node& node, const InputState& state, float x) const {
        x += state.shift - line_bounds(node).x;
        // The units of one character share an x, and only the last of them is a place to stand.
        const auto nearest = std::ranges::min_element(
            state.carets.rbegin(), state.carets.rend(), {},
            [x](float caret) { return std::abs(caret - x); });
        return static_cast<int>(state.carets.rend() - nearest) - 1;
    }

    static float shift_to_caret(const InputState& state, float width) {
        const float room = std::max(width - 2 * CARET_WIDTH, 0.F);
        const float caret = state.x_at(state.display.caret);
        const float overflow = std::ranges::max(state.carets) - room;
        return std::max(std::min(std::clamp(state.shift, caret - room, caret), overflow), 0.F);
    }

    /// The selection, the line under a composition and the blinking caret.
    void paint_marks(const InputState& state, Rect line, PaintContext& context) const {
        const EditorDisplay& display = state.display;
        const auto span = [&](int from, int to) {
            const float left = std::min(state.x_at(from), state.x_at(to));
            return Rect{line.x + left - state.shift, line.y,
                        std::abs(state.x_at(to) - state.x_at(from)), line.height};
        };
        const Rect selection = span(display.selection_start, display.selection_end);
        const Rect composition = span(display.composition_start, display.composition_end);
        context.recorder.fill_rect(selection, options_.style.selection);
        context.recorder.fill_rect(
            {composition.x, line.bottom() - 1, composition.width, 1}, options_.style.text);
        if (!context.window_focused || selection.width > 0) return;

        const auto blinks = (context.now - state.last_activity) / BLINK_HALF_PERIOD;
        context.change_at(state.last_activity + (blinks + 1) * BLINK_HALF_PERIOD);
        if (blinks % 2 != 0) return;
        const float caret = span(display.caret, display.caret).x;
        context.recorder.fill_rect({caret, line.y, CARET_WIDTH, line.height}, options_.style.text);
    }

    TextInputOptions options_;
};

} // namespace

Element text_input(TextInputOptions options) {
    return make_element<TextInput>(std::move(options));
}

} // namespace torvyn::toolkit
