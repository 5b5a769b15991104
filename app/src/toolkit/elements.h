#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/canvas.h"
#include "toolkit/color.h"
#include "toolkit/envelope.h"
#include "toolkit/font.h"
#include "toolkit/geometry.h"
#include "toolkit/image.h"

// The whole vocabulary of a view. Options are given by name, in the order of their declaration.
namespace torvyn::toolkit {

class Widget;

/// A part of a view: a value that never changes and is cheap to copy.
///
/// Focus, caret, scroll position and canvas state belong to an element's place among the children
/// of the rows, columns and stacks around it. Wrappers such as `padded` may come and go freely. For
/// a child that comes and goes, put `Element{}` in its place; for one that moves, use `keyed`.
class Element {
public:
    /// Nothing: it takes no room, not even spacing, but keeps its place among its siblings.
    Element() = default;
    explicit Element(std::shared_ptr<const Widget> widget) : widget_(std::move(widget)) {}

    explicit operator bool() const { return widget_ != nullptr; }
    const Widget* widget() const { return widget_.get(); }

private:
    std::shared_ptr<const Widget> widget_;
};

using Elements = std::vector<Element>;

inline constexpr float UNLIMITED = std::numeric_limits<float>::infinity();

struct Extent {
    Length width;
    Length height;
};

enum class Overflow : std::uint8_t {
    /// Further lines, broken between words, or inside a word that is too long for a line.
    Wrap,
    /// One line, cut off at the edge.
    Clip,
    /// One line that ends in an ellipsis when it is too long.
    Elide,
};

struct TextOptions {
    Font font;
    float size = 16;
    /// A multiple of `size`.
    float line_height = 1.3F;
    /// When unset, the text colour of the button around it, or else the window's.
    std::optional<Color> color;
    Length width;
    Overflow overflow = Overflow::Wrap;
    /// When above 0, wrapped text ends in an ellipsis on this line.
    int max_lines = 0;
};

Element text(std::string content, const TextOptions& options = {});

struct FlexOptions {
    float spacing = 0;
    Padding padding;
    Length width;
    Length height;
    float max_width = UNLIMITED;
    /// Where the children sit across the line: vertically in a row, horizontally in a column.
    Align align = Align::Start;
};

/// Children of a fixed length get their room first, then those sized by their content, of which the
/// largest give way when room is short. Those that fill share the rest.
Element row(const FlexOptions& options, Elements children);
Element row(Elements children);
Element column(const FlexOptions& options, Elements children);
Element column(Elements children);

struct StackOptions {
    Length width;
    Length height;
    /// The index of the layer that sizes the stack; the others get that size to lay out in.
    std::size_t base = 0;
};

/// Layers from bottom to top. The pointer goes to the topmost element under it that reacts to it.
Element stack(const StackOptions& options, Elements layers);
Element stack(Elements layers);

struct ContainerStyle {
    Color background;
    /// 1 wide, inside the bounds.
    Color border;
};

struct ContainerOptions {
    Padding padding;
    Length width;
    Length height;
    float max_width = UNLIMITED;
    float max_height = UNLIMITED;
    Align align_x = Align::Start;
    Align align_y = Align::Start;
    ContainerStyle style;
    bool clip = false;
};

/// Without content it is a plain block of its style.
Element container(const ContainerOptions& options, Element content = {});
Element padded(Padding padding, Element content);
/// A container with its content in the middle.
Element centered(Extent extent, Element content);
Element space(Extent extent = {});

/// The hover colours also hold while the button is pressed, and never while it is disabled.
struct ButtonStyle {
    Color background;
    std::optional<Color> hover_background;
    /// For the texts inside that have no colour of their own.
    std::optional<Color> text;
    std::optional<Color> hover_text;
};

struct ButtonOptions {
    Padding padding;
    Length width;
    Length height;
    ButtonStyle style;
    /// Sent on release. A button without a message is disabled.
    Envelope on_press;
};

/// The content sits at the left, centred vertically.
Element button(ButtonOptions options, Element content);

struct TextInputStyle {
    Color text;
    Color placeholder;
    Color selection;
    Color focused_background;
};

struct TextInputOptions {
    std::string value;
    std::string placeholder;
    Font font;
    float size = 16;
    Padding padding = Padding::all(5);
    Length width = FILL;
    /// With `FILL`, a press anywhere in the frame around the input gives it the focus.
    Length height;
    bool masked = false;
    TextInputStyle style;
    /// Reports the whole text after every edit.
    Reporter<std::string> on_input;
    Envelope on_submit;
};

Element text_input(TextInputOptions options);

struct SliderStyle {
    Color rail_before;
    Color rail_after;
    Color handle;
    float rail_thickness = 2;
    float handle_width = 10;
};

struct SliderOptions {
    int value = 0;
    int min = 0;
    int max = 100;
    Length width = FILL;
    Length height = 16;
    SliderStyle style;
    Reporter<int> on_change;
};

Element slider(SliderOptions options);

struct ScrollableStyle {
    Color thumb;
};

struct ScrollableOptions {
    Length width;
    Length height;
    ScrollableStyle style;
    /// Room at the bottom that the thumb stays out of, such as a panel's cut corner.
    float below_thumb = 0;
};

/// Scrolls vertically. The thumb, 10 wide, lies over the content's right edge while that overflows.
Element scrollable(const ScrollableOptions& options, Element content);

struct MouseAreaOptions {
    /// Sent when the left button goes down. With it, the area is also `opaque`.
    Envelope on_press;
    Envelope on_enter;
    Envelope on_exit;
};

Element mouse_area(MouseAreaOptions options, Element content);

/// Keeps presses, hover and the wheel inside the content's bounds from the layers below.
Element opaque(Element content);

/// Content that is built during layout from the room it gets. `build` may refer to the program's
/// state. The short form fills both ways. Inside a scrollable, an unfixed height is `UNLIMITED`.
Element responsive(Extent extent, std::function<Element(Size)> build);
Element responsive(std::function<Element(Size)> build);

/// Shifts the content without changing the room it takes.
Element translate(Point offset, Element content);

enum class Side : std::uint8_t { Top, Right, Bottom, Left };

struct TooltipOptions {
    Side side = Side::Top;
    float gap = 0;
    /// Empty room around the tip, on top of the gap.
    float padding = 5;
};

/// Shows `tip` over everything else, and inside the window, while the content is hovered.
Element tooltip(const TooltipOptions& options, Element content, Element tip);

/// Makes the state inside `content` follow the key, which must be unique in the window, wherever
/// the element goes. Different keys never share state: give each page its own.
Element keyed(std::string_view key, Element content);

/// Paints costly, still content once and keeps the pixels, so that showing it again, at any
/// opacity, is one copy. Two of these over each other are the cheap way to cross-fade.
Element cached(float opacity, Element content);

struct SvgOptions {
    Length width;
    Length height;
    /// Replaces every colour of the drawing.
    std::optional<Color> tint;
    float opacity = 1;
};

/// A static SVG document of `path` elements, scaled to fit and centred.
Element svg(std::string_view static_document, const SvgOptions& options);

enum class Fit : std::uint8_t {
    Stretch,
    /// Keeps the proportions and crops what overflows.
    Cover,
};

struct ImageOptions {
    Length width = FILL;
    Length height = FILL;
    Fit fit = Fit::Stretch;
    float opacity = 1;
};

Element image(Image picture, const ImageOptions& options = {});

using CanvasProgram = std::function<void(Canvas&)>;

/// A canvas never takes the pointer from what lies below it. The short form fills both ways.
Element canvas(Extent extent, CanvasProgram draw);
Element canvas(CanvasProgram draw);

} // namespace torvyn::toolkit
