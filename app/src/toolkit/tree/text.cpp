#include "toolkit/tree/widget.h"

namespace torvyn::toolkit {
namespace {

class Text final : public Widget {
public:
    Text(std::string content, const TextOptions& options)
        : Widget({.width = options.width}), content_(std::move(content)), options_(options) {}

    // Lines cannot be squeezed, so a text takes its whole height even where that is not free.
    Size arrange(Node& node, Limits limits, LayoutContext& context) const override {
        node.text = context.typesetter.shape(content_, options_, limits.width.room);
        return {limits.width.resolve(node.text->size.width), node.text->size.height};
    }

    void paint(const Node& node, PaintContext& context) const override {
        const auto draw = [&] {
            context.recorder.draw_text(
                node.text, node.bounds.origin(), options_.color.value_or(context.text_color));
        };
        if (is_too_wide(node)) {
            context.recorder.draw_clipped(node.bounds, draw);
        } else {
            draw();
        }
    }

    std::optional<Description> describe(const Node& node) const override {
        return Description{.label = content_, .truncated = node.text->elided || is_too_wide(node)};
    }

private:
    static bool is_too_wide(const Node& node) {
        return node.text->size.width > node.bounds.width + 0.5F;
    }

    std::string content_;
    TextOptions options_;
};

} // namespace

Element text(std::string content, const TextOptions& options) {
    return make_element<Text>(std::move(content), options);
}

} // namespace torvyn::toolkit
