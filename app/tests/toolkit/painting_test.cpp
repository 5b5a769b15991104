#include <random>

#include "assets/marks.h"
#include "toolkit/paint/recent_cache.h"
#include "toy.h"

namespace torvyn::test {
namespace {

Image two_colours() {
    const Rgba pixels[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    return Image::from_pixels(2, 1, pixels);
}

Element wedge(Color color) {
    return canvas({70, 40}, [color](Canvas& canvas) {
        const CanvasPath path{{{0.5F, 0.5F}, {69.5F, 9}, {31, 39.5F}}, true};
        canvas.fill(path, LinearGradient{{0, 0}, {0, 40}, {{0, color}, {1, RED.faded(0.3F)}}});
        canvas.stroke(path, color);
    });
}

/// Counts the pixels with a channel that differs by more than rounding.
int count_differences(const Image& first, const Image& second) {
    const std::vector<Rgba> left = first.pixels();
    const std::vector<Rgba> right = second.pixels();
    int count = 0;
    for (std::size_t index = 0; index < left.size(); ++index) {
        count += std::abs(left[index].red - right.at(index).red) > 2 ||
                 std::abs(left[index].green - right.at(index).green) > 2 ||
                 std::abs(left[index].blue - right.at(index).blue) > 2;
    }
    return count;
}

TEST(Painting, RepaintsOnlyWhatHasChanged) {
    Toy toy;
    float progress = 10;
    toy.on_view = [&] {
        return column({text("Still", {.size = 20, .line_height = 2}),
                       container({.width = progress, .height = 2, .style = {RED}}), wedge(WHITE)});
    };
    Harness harness(toy, small_window());
    harness.render();

    harness.send(say("tick"));
    harness.render();
    EXPECT_TRUE(harness.repainted().is_empty());

    progress = 30;
    harness.send(say("tick"));
    harness.render();
    EXPECT_EQ(harness.repainted(), (PixelRect{0, 40, 30, 2}));
}

TEST(Painting, PartialRepaintsAddUpToTheWholePicture) {
    Elements layers{
        text("Ångström, jiggly", {.size = 30, .line_height = 1}),
        wedge(WHITE.faded(0.6F)),
        cached(0.5F, wedge(RED)),
        image(two_colours(), {.width = 90, .height = 50, .opacity = 0.7F}),
        svg(STUDIO_MARK_SVG, {.width = 40, .height = 40}),
        container({.width = 80, .height = 60, .style = {Color::rgb(0x204060), WHITE}}),
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-20, 90);
    Elements placed = layers;
    Toy toy;
    toy.on_view = [&] { return stack({.width = FILL, .height = FILL}, placed); };

    Image pieced_together;
    {
        Harness harness(toy, small_window(1.25F));
        for (int step = 0; step < 60; ++step) {
            const std::size_t index = random() % layers.size();
            const std::size_t other = random() % layers.size();
            placed[index] = translate({position(random), position(random)}, layers[index]);
            std::swap(layers[index], layers[other]);
            std::swap(placed[index], placed[other]);
            harness.send(say("moved"));
            pieced_together = harness.render();
        }
    }
    EXPECT_EQ(count_differences(pieced_together, Harness(toy, small_window(1.25F)).render()), 0);
}

TEST(Painting, HairlinesAreCrispAtEveryScale) {
    const Element outline = canvas({33, 21}, [](Canvas& canvas) {
        canvas.stroke(CanvasPath::rectangle({0.5F, 0.5F, 32, 20}), WHITE);
    });
    Element lines = column(
        {.spacing = 3.3F, .padding = Padding::all(7.7F)},
        {
            outline,
            container({.width = 33, .height = 21, .style = {.border = WHITE}}),
            container({.width = 33, .height = 1, .style = {WHITE}}),
        });
    for (const auto& [scale, thickness] :
         {std::pair{0.9F, 1}, {1, 1}, {1.1F, 1}, {1.25F, 1}, {2, 2}}) {
        const Image picture = Harness([&] { return lines; }, small_window(scale)).render();
        const auto column = picture.cropped({20, 0, 1, picture.height()}).pixels();
        EXPECT_EQ(std::ranges::count(column, 255, &Rgba::red), 5 * thickness) << scale;
        EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](Rgba pixel) {
            return pixel.red == 0 || pixel.red == 255;
        })) << scale;
    }
}

TEST(Painting, TextIsGreyAndEachWeightComesFromItsOwnFile) {
    int lighter_ink = 0;
    for (const FontWeight weight :
         {FontWeight::Normal, FontWeight::Medium, FontWeight::SemiBold, FontWeight::Bold}) {
        Harness harness(
            [&] { return text("Hamburgefonts", {.font = {.weight = weight}}); }, small_window());
        int ink = 0;
        for (const Rgba pixel : harness.render().pixels()) {
            ASSERT_EQ(pixel.red, pixel.blue);
            ink += pixel.red;
        }
        EXPECT_GT(ink, lighter_ink * 1.05);
        lighter_ink = ink;
    }
}

TEST(Painting, ACachedLayerFadesAsOneAndFollowsItsContent) {
    Toy toy;
    Color top = RED;
    toy.on_view = [&] {
        return cached(0.5F, stack({container({.width = 20, .height = 20, .style = {WHITE}}),
                                   container({.width = 10, .height = 10, .style = {top}})}));
    };
    Harness harness(toy, small_window());
    EXPECT_NEAR(harness.render().pixel(5, 5).red, 128, 1);
    EXPECT_EQ(harness.render().pixel(5, 5).green, 0);

    top = Color::rgb(0x00FF00);
    harness.send(say("changed"));
    EXPECT_EQ(harness.render().pixel(5, 5).red, 0);
}

TEST(Painting, ACanvasKeepsItsStateAndGetsTheFramesItAsksFor) {
    int frames_seen = 0;
    Harness harness(
        [&] {
            return canvas([&](Canvas& canvas) {
                if (!canvas.hovered()) return;
                frames_seen = ++canvas.state<int>();
                if (frames_seen < 3) canvas.request_frame();
            });
        },
        small_window());
    harness.move_pointer({1, 1});
    harness.advance(1s);
    EXPECT_EQ(frames_seen, 3);
}

TEST(Images, CoverCropsTheMiddleAndAnEncodedFileDrawsLikeItsPixels) {
    const std::string png = two_colours().resized_part({0, 0, 2, 1}, 200, 20).to_png();
    const auto corner = [](const Image& picture, Fit fit) {
        const auto view = [&] { return image(picture, {.width = 50, .height = 50, .fit = fit}); };
        return Harness(view, small_window()).render().pixel(0, 0);
    };
    EXPECT_GT(corner(Image::encoded(png), Fit::Stretch).red, 250);
    EXPECT_NEAR(corner(Image::encoded(png), Fit::Cover).red, 150, 20);
    EXPECT_EQ(corner(Image::decode(png).value_or(Image()), Fit::Cover),
              corner(Image::encoded(png), Fit::Cover));

    EXPECT_FALSE(Image::decode("not a picture"));
    EXPECT_EQ(corner(Image::encoded("not a picture"), Fit::Cover), (Rgba{0, 0, 0, 255}));
}

TEST(RecentCache, DropsTheLeastRecentlyUsedBeyondItsBudget) {
    RecentCache<int> cache(10, [](const int& cost) { return static_cast<std::size_t>(cost); });
    std::vector<Hash> made;
    for (const Hash key : {1, 2, 1, 3, 1, 2}) {
        cache.get(key, [&] {
            made.push_back(key);
            return 4;
        });
    }
    EXPECT_THAT(made, ElementsAre(1, 2, 3, 2));
}

} // namespace
} // namespace torvyn::test
