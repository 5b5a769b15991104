#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

// All but `PixelRect` is in logical pixels: the display's scale and the program's own come on top.
namespace torvyn::toolkit {

struct Point {
    float x = 0;
    float y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    /// The left and top edges are inside, the right and bottom edges are not.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    constexpr bool is_empty() const { return width <= 0 || height <= 0; }
};

/// What two rectangles share, which has no width or no height when they do not meet.
template <typename Rectangle>
constexpr Rectangle intersection(const Rectangle& first, const Rectangle& second) {
    const auto x = std::max(first.x, second.x);
    const auto y = std::max(first.y, second.y);
    return {x, y, std::max(std::min(first.right(), second.right()), x) - x,
            std::max(std::min(first.bottom(), second.bottom()), y) - y};
}

/// The smallest rectangle around both. An empty one does not count.
constexpr PixelRect enclosure(const PixelRect& first, const PixelRect& second) {
    if (first.is_empty()) return second;
    if (second.is_empty()) return first;
    const int x = std::min(first.x, second.x);
    const int y = std::min(first.y, second.y);
    return {x, y, std::max(first.right(), second.right()) - x,
            std::max(first.bottom(), second.bottom()) - y};
}

struct Padding {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    static constexpr Padding all(float space) { return {space, space, space, space}; }
    static constexpr Padding symmetric(float vertical, float horizontal) {
        return {vertical, horizontal, vertical, horizontal};
    }

    constexpr Size size() const { return {left + right, top + bottom}; }
};

/// An element's extent along one axis: a number of pixels, `FILL`, `portion(n)` or `SHRINK`.
/// Left unset, it is that of the content, and fills when the content does. No element grows beyond
/// the room that its parent has left.
struct Length {
    enum class Kind : std::uint8_t { Unset, Shrink, Fixed, Fill };

    constexpr Length() = default;
    constexpr Length(Kind length_kind, float amount) : kind(length_kind), value(amount) {}
    template <typename Number>
    requires std::is_arithmetic_v<Number>
    constexpr Length(Number pixels) : kind(Kind::Fixed), value(static_cast<float>(pixels)) {}

    constexpr bool fills() const { return kind == Kind::Fill; }

    Kind kind = Kind::Unset;
    float value = 0;
};

/// A share of what the other children of a row or column leave over.
constexpr Length portion(int shares) {
    return {Length::Kind::Fill, static_cast<float>(shares)};
}

inline constexpr Length FILL = portion(1);

/// As large as the content needs, even when some of that content would fill.
inline constexpr Length SHRINK{Length::Kind::Shrink, 0};

enum class Align : std::uint8_t { Start, Center, End };

} // namespace torvyn::toolkit
