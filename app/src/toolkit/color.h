#pragma once

#include <cstdint>

namespace torvyn::toolkit {

/// Each channel runs from 0 to 1. The default, `Color{}`, is transparent and draws nothing.
struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;

    /// The opaque colour written as 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        const auto channel = [hex](int shift) {
            return static_cast<float>((hex >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), 1};
    }

    bool operator==(const Color&) const = default;
    constexpr bool is_visible() const { return alpha > 0; }
    constexpr Color with_alpha(float value) const { return {red, green, blue, value}; }
    constexpr Color faded(float factor) const { return with_alpha(alpha * factor); }
};

} // namespace torvyn::toolkit
