#include "toy.h"

namespace torvyn::test {
namespace {

TEST(Layout, PlacesAnElementByItsLengthsAndThoseAroundIt) {
    struct Case {
        const char* what;
        Element view;
        Rect expected;
    };
    const auto it = [](Length width, Length height) { return box("it", width, height); };
    const Element block = space({50, 40});
    const Case cases[] = {
        {"spacing and padding",
         row({.spacing = 10, .padding = {.top = 5, .left = 7}}, {block, it(20, 20)}),
         {67, 5, 20, 20}},
        {"nothing takes no spacing",
         row({.spacing = 10}, {{}, block, {}, it(20, 20)}),
         {60, 0, 20, 20}},
        {"portions of the rest",
         row({space({FILL}), it(portion(3), 10), space({80})}),
         {80, 0, 240, 10}},
        {"filling passes outwards",
         row({padded(Padding::all(10), column({it(FILL, 10)})), block}),
         {10, 10, 330, 10}},
        {"shrinking stops it",
         row({row({.width = SHRINK}, {space({FILL}), block}), it(5, 5)}),
         {50, 0, 5, 5}},
        {"alignment across", row({.align = Align::Center}, {block, it(10, 10)}), {50, 15, 10, 10}},
        {"filling across a line that follows its content",
         row({.height = SHRINK}, {it(1, FILL), block}),
         {0, 0, 1, 40}},
        {"a maximum width", container({.max_width = 120}, it(FILL, 10)), {0, 0, 120, 10}},
        {"a stack stops at its base's maximum",
         stack({container({.width = FILL, .max_width = 120}, block), it(FILL, FILL)}),
         {0, 0, 120, 40}},
        {"a corner",
         container({.padding = Padding::all(16),
                    .width = FILL,
                    .height = FILL,
                    .align_x = Align::End,
                    .align_y = Align::End},
                   it(30, 20)),
         {354, 264, 30, 20}},
        {"no more than the parent has", container({.width = 71}, it(72, 48)), {0, 0, 71, 48}},
        {"a layer under the base", stack({.base = 1}, {it(FILL, FILL), block}), {0, 0, 50, 40}},
        {"a translation", row({translate({3, 4}, it(10, 10)), block}), {3, 4, 10, 10}},
        {"the room of a responsive element",
         row({block, responsive([&](Size room) { return it(room.width / 2, room.height / 2); })}),
         {50, 0, 175, 150}},
        {"a scrollable gives way to its siblings",
         column({scrollable({}, space({10, 900})), column({it(10, 30)})}),
         {0, 270, 10, 30}},
        {"a scrollable of a maximum height",
         column({container({.max_height = 136}, scrollable({}, space({10, 900}))), it(10, 10)}),
         {0, 136, 10, 10}},
    };
    for (const Case& row : cases) {
        Harness harness([&] { return row.view; }, small_window());
        EXPECT_EQ(bounds_of(harness, "it"), row.expected) << row.what;
    }
}

TEST(Layout, KeepsLongTextInsideItsRoom) {
    struct Case {
        std::string content;
        TextOptions options;
        int lines;
        bool truncated;
    };
    const std::string words = "several words that need three lines";
    const Case cases[] = {
        {"short", {}, 1, false},
        {"two\nlines", {}, 2, false},
        {words, {}, 3, false},
        {std::string(15, 'W'), {}, 3, false},
        {words, {.max_lines = 2}, 2, true},
        {words, {.overflow = Overflow::Clip}, 1, true},
        {words, {.overflow = Overflow::Elide}, 1, true},
        {"", {.overflow = Overflow::Elide}, 1, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.content);
        Harness harness([&] { return container({.width = 100}, text(row.content, row.options)); },
                        small_window());
        const Control shown = control_of(harness, row.content);
        EXPECT_NEAR(shown.bounds.height, row.lines * 16 * 1.3, 0.01);
        EXPECT_EQ(shown.truncated, row.truncated);
        EXPECT_THAT(harness.render().cropped({101, 0, 299, 300}).pixels(),
                    testing::Each(Rgba{0, 0, 0, 255}));
    }
}

TEST(Layout, SqueezesALongTextRatherThanItsShortNeighbour) {
    const std::string name(80, 'n');
    Harness harness(
        [&] {
            return row({text(name), space({FILL}), text("2h ago")});
        },
        small_window());

    const Rect age = control_of(harness, "2h ago").bounds;
    EXPECT_NEAR(age.right(), 400, 0.01);
    EXPECT_LT(age.height, 21);
    EXPECT_LE(control_of(harness, name).bounds.right(), age.x);
}

TEST(Layout, GivesTheSameResultAtEveryDisplayScaleAndLessRoomAtALargerInterface) {
    const auto view = [] { return row({text("Measured", {.size = 10.92F}), box("it", FILL, 5)}); };
    const auto measure = [&](float display_scale, float interface_scale) {
        HarnessOptions options = small_window(display_scale);
        options.appearance.scale = interface_scale;
        Harness harness(view, options);
        return bounds_of(harness, "it");
    };
    EXPECT_EQ(measure(1.5F, 1), measure(1, 1));
    EXPECT_EQ(measure(2, 1.25F).x, measure(1, 1).x);
    EXPECT_FLOAT_EQ(measure(2, 1.25F).right(), 320);
}

} // namespace
} // namespace torvyn::test
