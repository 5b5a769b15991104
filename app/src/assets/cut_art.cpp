/*
 * Makes paintings cropped to a given size with one or two corners cut to transparency, and wraps
 * them in elements. A request is rounded into a key and looked up in one cache for the whole
 * process; on a miss the painting is cropped, resized and then cut. The elements keep the exact
 * size that was asked for, and the banner waits for its layout to learn its width.
 */
#include "assets/cut_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/image_cache.h"
#include "base/units.h"

namespace torvyn {
namespace {

using toolkit::Image;

constexpr float MIN_SIDE = 8;
constexpr std::uint64_t CUT_CACHE_BYTES = 64 * MIB;

// Everything that decides the pixels has to be a field here, because the cache treats equal keys
// as the same picture.
struct CutImageKey {
    ArtId art;
    int width;
    int height;
    CutCorners corners;
    std::uint16_t cut;

    bool operator==(const CutImageKey&) const = default;
};

// Rounds to a multiple of 4, so 101 becomes 100 and 102 becomes 104. `fmax` also turns a NaN into
// `MIN_SIDE`, and the upper limit keeps the conversion to `int` in range.
int round_side(float side) {
    return static_cast<int>(std::fmin(std::round(std::fmax(side, MIN_SIDE) / 4) * 4, 65535.0F));
}

/// The middle of the source with the proportions of `ratio`.
toolkit::PixelRect crop_to_ratio(const Image& source, float ratio) {
    const auto source_width = static_cast<float>(source.width());
    const auto source_height = static_cast<float>(source.height());
    // One side keeps its full length and the other shrinks. For 1600 × 900 and a ratio of 2, the
    // width 1800 is clamped to 1600 and the height becomes 800, which leaves 50 rows above the
    // crop.
    const float width = std::clamp(source_height * ratio, 1.0F, source_width);
    const float height = std::clamp(source_width / ratio, 1.0F, source_height);
    return {
        .x = static_cast<int>((source_width - width) / 2),
        .y = static_cast<int>((source_height - height) / 2),
        .width = static_cast<int>(width),
        .height = static_cast<int>(height),
    };
}

Image cut_corners(const Image& source, CutCorners corners, float cut) {
    if (cut <= 0) return source;
    return source.edited([&](std::span<toolkit::Rgba> pixels, int width, int height) {
        // `across` and `down` count from the corner. The edge is soft over the width of one pixel.
        const auto cut_pixel = [&](int x, int y, int across, int down) {
            // Dividing by √2 turns steps along the sides into distance across the diagonal. With a
            // cut of 10, a sum of 8 gives a clear pixel, 9 gives half the alpha, and 10 leaves it
            // as it was.
            const float beyond_edge = static_cast<float>(across + down + 1) - cut;
            const float coverage = 0.5F + beyond_edge / std::numbers::sqrt2_v<float>;
            std::uint8_t& alpha = pixels[static_cast<std::size_t>(y) * width + x].alpha;
            alpha = static_cast<std::uint8_t>(std::clamp(coverage, 0.0F, 1.0F) * alpha);
        };
        // Pixels further along either side are wholly beyond the edge and keep their alpha, so the
        // loops can stop here.
        const int reach = static_cast<int>(cut) + 1;
        for (int down = 0; down < std::min(reach, height); ++down) {
            for (int across = 0; across < std::min(reach, width); ++across) {
                cut_pixel(width - 1 - across, height - 1 - down, across, down);
                if (corners == CutCorners::TopLeftAndBottomRight) {
                    cut_pixel(across, down, across, down);
                }
            }
        }
    });
}

Image make_cut_image(const CutImageKey& key) {
    const float ratio = static_cast<float>(key.width) / static_cast<float>(key.height);
    // Only the part that is shown is decoded, straight at its new size.
    const Image source = Image::encoded(get_embedded_art(key.art));
    const toolkit::PixelRect crop = crop_to_ratio(source, ratio);
    // Never wider than the crop, so nothing is enlarged beyond the painting's own pixels. A 300 ×
    // 200 key on a 1600 × 900 painting has a crop 1350 wide and gives 600 × 400; a cut of 12 then
    // grows to 24 with it.
    const int width = std::max(std::min(crop.width, 2 * key.width), 2);
    const int height = std::max(width * key.height / key.width, 2);
    const float cut = static_cast<float>(key.cut * width) / static_cast<float>(key.width);
    return cut_corners(source.resized_part(crop, width, height), key.corners, cut);
}

} // namespace

Image cut_image(ArtId art, const ArtCut& cut) {
    static ImageCache<CutImageKey> cache(CUT_CACHE_BYTES);
    const CutImageKey key{
        art, round_side(cut.size.width), round_side(cut.size.height), cut.corners, cut.cut};
    return cache.find_or_make(key, [&] { return make_cut_image(key); });
}

toolkit::Element cut_image_element(ArtId art, const ArtCut& cut, float opacity) {
    return toolkit::image(cut_image(art, cut),
                          {.width = cut.size.width, .height = cut.size.height, .opacity = opacity});
}

toolkit::Element view_art_banner(ArtId art, float height, std::uint16_t cut, float opacity) {
    // The width is known only once the layout has a room to offer, so the image is chosen in here.
    const auto layout_art_banner = [=](toolkit::Size room) {
        const toolkit::Size size{std::max(room.width, MIN_SIDE), height};
        return cut_image_element(art, {.size = size, .cut = cut}, opacity);
    };
    return toolkit::responsive({.width = toolkit::FILL, .height = height}, layout_art_banner);
}

} // namespace torvyn
