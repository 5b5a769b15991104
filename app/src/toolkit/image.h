#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/geometry.h"

namespace torvyn::toolkit {

/// One pixel, with an alpha that is not multiplied into the other channels.
struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Rgba&) const = default;
};

/// A handle of a picture that never changes. Copies share it, and any thread may use them.
class Image {
public:
    struct Data;

    /// An image without pixels, which draws nothing.
    Image() = default;
    explicit Image(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    /// The pixels of a JPEG or PNG file; none when it does not decode.
    static std::optional<Image> decode(std::string_view bytes);

    /// A handle over a static JPEG or PNG file. It is decoded whenever it has to be drawn at a new
    /// size, so it holds no pixels of its own.
    static Image encoded(std::string_view static_bytes);

    /// `pixels` holds `width` × `height` values, row by row from the top.
    static Image from_pixels(int width, int height, std::span<const Rgba> pixels);

    /// Shared by the copies of this handle and by no other image; 0 for the empty one.
    std::uint64_t id() const;
    int width() const;
    int height() const;
    Rgba pixel(int x, int y) const;
    std::vector<Rgba> pixels() const;

    Image cropped(PixelRect area) const;
    /// The part `area`, resampled with a smooth, bilinear filter, without a copy of the part on the
    /// way.
    Image resized_part(PixelRect area, int width, int height) const;
    /// A copy whose pixels, row by row from the top, `edit` has changed in place.
    Image edited(const std::function<void(std::span<Rgba>, int width, int height)>& edit) const;
    std::string to_png() const;

    const Data* data() const { return data_.get(); }

private:
    std::shared_ptr<const Data> data_;
};

} // namespace torvyn::toolkit
