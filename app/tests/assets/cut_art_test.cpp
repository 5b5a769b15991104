/*
 * Checks the images that cut_image makes from the embedded art: which sizes share an image, how
 * many pixels they get, how corners fade out and when old images are dropped. Image ids serve as
 * identity here, so equal ids mean that the same image came back.
 */
#include "assets/cut_art.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "assets/art.h"

namespace torvyn {
namespace {

using toolkit::Image;

std::uint64_t cut_id(float width, float height = 100) {
    return cut_image(ArtId::SiegeLines, {{width, height}}).id();
}

// The pairs fit rounding to the nearest multiple of 4, halves going up, with a floor of 8: 299 and
// 301 become 300, 302 becomes 304, 10 becomes 12, and 5 is lifted to 8.
TEST(CutImage, IsSharedBySizesThatRoundAlike) {
    EXPECT_EQ(cut_id(299), cut_id(301));
    EXPECT_NE(cut_id(301), cut_id(302));
    EXPECT_EQ(cut_id(5, 9), cut_id(8, 8));
    EXPECT_EQ(cut_id(10), cut_id(12));
}

TEST(CutImage, HasAtMostTwiceTheSizeAndIsNeverEnlarged) {
    // Twice 2000 by 500 would be 4000 by 1000, but the result stops at 1600 wide and keeps the
    // ratio of 4 to 1.
    const struct {
        ArtId art;
        toolkit::Size size;
        std::pair<int, int> pixels;
    } cases[] = {
        {ArtId::SiegeLines, {96, 96}, {192, 192}},
        {ArtId::Order, {2000, 500}, {1600, 400}},
        {ArtId::Cover, {248, 310}, {460, 578}},
        {ArtId::SiegeLines, {1e9F, -5}, {640, 2}},
    };
    for (const auto& [art, size, pixels] : cases) {
        const Image image = cut_image(art, {size});
        EXPECT_EQ(std::pair(image.width(), image.height()), pixels);
    }
}

TEST(CutImage, LosesItsCornersAlongASoftEdge) {
    // At two pixels per unit the image is 192 by 112 and the cut is 12 pixels long, so its edge
    // meets the right side at y = 100. That pixel is halved by the edge and gets half the alpha.
    const Image one = cut_image(ArtId::WarCouncil, {{96, 56}, CutCorners::BottomRight, 6});
    EXPECT_EQ(one.pixel(0, 0).alpha, 255);
    EXPECT_EQ(one.pixel(191, 0).alpha, 255);
    EXPECT_EQ(one.pixel(191, 99).alpha, 255);
    EXPECT_EQ(one.pixel(191, 100).alpha, 127);
    EXPECT_EQ(one.pixel(191, 101).alpha, 0);

    const Image two = cut_image(
        ArtId::WarCouncil, {{96, 56}, CutCorners::TopLeftAndBottomRight, 6});
    EXPECT_EQ(two.pixel(5, 5).alpha, 0);
    EXPECT_EQ(two.pixel(5, 6).alpha, 127);
    EXPECT_EQ(two.pixel(191, 111).alpha, 0);
}

TEST(CutImage, ShowsWhatTheWholeDecodedPaintingShowsThere) {
    const std::string_view file = get_embedded_art(ArtId::Empire);
    const toolkit::PixelRect part{.x = 500, .y = 120, .width = 700, .height = 600};
    const std::vector<toolkit::Rgba> read =
        Image::encoded(file).resized_part(part, 350, 300).pixels();
    // The partial read need not equal the full decode bit for bit, so only the mean difference per
    // colour channel is bounded, at 3 steps of 255.
    const std::vector<toolkit::Rgba> decoded =
        Image::decode(file).value().resized_part(part, 350, 300).pixels();
    ASSERT_EQ(read.size(), decoded.size());

    double difference = 0;
    for (std::size_t index = 0; index < read.size(); ++index) {
        difference += std::abs(read[index].red - decoded[index].red) +
                      std::abs(read[index].green - decoded[index].green) +
                      std::abs(read[index].blue - decoded[index].blue);
    }
    EXPECT_LT(difference / static_cast<double>(read.size() * 3), 3.0);
}

TEST(CutImage, DropsOldSizesButNotThoseInUseWhileAWindowIsResized) {
    const std::uint64_t forgotten = cut_id(40);
    const std::uint64_t in_use = cut_id(80);
    // Each of these takes over 5 MiB.
    for (int step = 0; step < 14; ++step) {
        // Steps of 4 make every width round to a different size, so each round adds a new image.
        // Asking for 80 each time keeps that one recent, while 40 is left to age.
        cut_image(ArtId::Order, {{1600 + 4.0F * step, 900}});
        EXPECT_EQ(cut_id(80), in_use);
    }
    EXPECT_NE(cut_id(40), forgotten);
}

} // namespace
} // namespace torvyn
