/*
 * Renders single widgets in a small window and judges them by their pixels. Window wraps one
 * element and counts the mostly red pixels of a line, so the tests colour the part of interest red
 * and compare widths. Pointer moves and advances of the clock come before the count, because each
 * count renders the state reached by then.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "state/message.h"
#include "support/harness.h"
#include "widgets/vocabulary.h"

namespace torvyn {
namespace {

using namespace std::chrono_literals;

constexpr Color RED = Color::rgb(0xFF0000);
constexpr Color BLUE = Color::rgb(0x0000FF);

/// A black window of 200 × 100 that shows one element.
class Window : public test::Harness {
public:
    // The lambda owns a copy of the element and returns a fresh copy whenever the view is built.
    explicit Window(const Element& element)
        : Harness(
              [element] { return element; }, {.fonts = get_embedded_fonts(), .size = {200, 100}}) {}

    /// How many pixels of one line are mostly red.
    int count_red(int y) {
        const Image picture = render();
        int count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            count += picture.pixel(x, y).red > 127 ? 1 : 0;
        }
        return count;
    }
};

TEST(CutPanel, TakesItsHoverFillOnlyUnderThePointer) {
    Window window(view_cut_box(corner_cut(10), {.hover_fill = RED}, {100, 50}));
    window.move_pointer({100, 20});
    EXPECT_EQ(window.count_red(20), 0);

    window.move_pointer({99, 20});
    EXPECT_EQ(window.count_red(20), 100);
    EXPECT_NEAR(window.count_red(49), 90, 1);
}

TEST(HoverSweep, TurnsBackFromWhereItStandsAndThenRests) {
    Window window(view_hover_sweep({10, BLUE, RED, 500ms}, space({FILL, 50})));
    window.move_pointer({20, 20});
    window.advance(64ms);
    const int swept = window.count_red(25);
    // At an even pace 64 of 500 ms would cover about 26 of the 200 pixels, so the 110 expected
    // here mean that the sweep starts fast.
    EXPECT_NEAR(swept, 110, 30);

    window.leave_window();
    // Shortly after the pointer has left, the width must lie between nothing and what was reached:
    // a sweep that jumped to either end before turning back would fail.
    window.advance(32ms);
    EXPECT_GT(window.count_red(25), 0);
    EXPECT_LT(window.count_red(25), swept);

    window.advance(500ms);
    EXPECT_EQ(window.count_red(25), 0);
    // The sweep has ended and its last picture is drawn, so more time must cause no repainting;
    // otherwise an idle window would keep drawing.
    window.advance(100ms);
    window.render();
    EXPECT_EQ(window.repainted().width, 0);
}

TEST(HoverSweep, SwitchesAtOnceWithoutADuration) {
    Window window(view_hover_sweep({10, BLUE, RED, 0ms}, space({FILL, 50})));
    window.move_pointer({20, 20});
    EXPECT_EQ(window.count_red(25), 200);
}

TEST(ProgressBar, StaysWithinItsTrack) {
    // NAN fails every ordered comparison and can slip through a clamp, so it has a row of its own
    // and must give an empty bar.
    const std::pair<float, int> cases[] = {{-1, 0}, {NAN, 0}, {0.25F, 50}, {1, 200}, {7, 200}};
    for (const auto& [fraction, filled] : cases) {
        EXPECT_EQ(Window(view_progress_bar(BLUE, RED, fraction, 4)).count_red(2), filled);
    }
}

// The scale reaches to 150 or to the highest sample, whichever is more, and the dot lies at 92 -
// 84 * latest / top. For {600, 300} that is 92 - 84 * 300 / 600 = 50, and for {NAN, 75} it is 92 -
// 84 * 75 / 150 = 50, the NAN being passed over.
TEST(SpeedGraph, EndsInADotAtTheLatestSampleOnAScaleThatHoldsTheHighest) {
    PaletteColors colors;
    colors.mark = RED;
    const struct {
        std::vector<float> samples;
        int dot_y;
    } cases[] = {{{0, 0}, 92}, {{NAN, 75}, 50}, {{600, 300}, 50}, {{10, 900}, 8}};
    for (const auto& [samples, dot_y] : cases) {
        Window window(view_speed_graph(colors, {samples, 150}));
        EXPECT_EQ(window.count_red(dot_y), 3) << dot_y;
        EXPECT_EQ(window.count_red(dot_y + 4), 0) << dot_y;
    }
    // A single sample makes no line and gets no dot either.
    EXPECT_EQ(Window(view_speed_graph(colors, {{75}, 150})).count_red(50), 0);
}

TEST(Button, WithoutAMessageIsFaintAndSendsNothing) {
    const PaletteColors colors = load_theme("obsidian").colors;
    Window window(row({
        view_button(colors, ButtonKind::Primary, "On", Message::PlayPressed{}, {.width = 100}),
        view_button(colors, ButtonKind::Primary, "Off", {}, {.width = 100}),
    }));
    EXPECT_EQ(window.count_red(3), 100);

    window.press("Off");
    EXPECT_TRUE(window.take_messages().empty());
    window.press("On");
    EXPECT_EQ(window.take_messages().size(), 1U);
}

TEST(InitialAvatar, ShowsTheFirstCharacterInUpperCase) {
    // The first character may take several bytes, as é does, and may grow in upper case, as ß
    // does.
    const std::pair<const char*, const char*> cases[] = {{"élodie", "É"}, {"ßo", "SS"}, {"", "?"}};
    for (const auto& [name, initial] : cases) {
        EXPECT_TRUE(Window(view_initial_avatar({}, name, 36)).shows(initial)) << name;
    }
}

} // namespace
} // namespace torvyn
