/*
 * Checks the geometry behind the cut panels and the marks, without drawing anything. Computed
 * outlines are compared point by point, in order, with a small tolerance for rounding. The path
 * tests feed the parser short texts and read the resulting polylines.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "assets/marks.h"
#include "widgets/cut.h"
#include "widgets/mark_reveal.h"

namespace torvyn {
namespace {

using Points = std::vector<Point>;

// Pointwise hands over pairs of an actual and an expected point, and fails by itself if the two
// lists differ in length.
MATCHER(IsNear, "") {
    const auto& [actual, expected] = arg;
    return std::hypot(actual.x - expected.x, actual.y - expected.y) < 0.01;
}

auto runs_through(const Points& points) {
    return testing::Pointwise(IsNear(), points);
}

TEST(CutPoints, CutAtMostHalfOfTheShorterSide) {
    // Half of the shorter side, 20, is 10, so a cut of 30 shrinks to 10.
    EXPECT_THAT(compute_cut_points(corner_cut(30), {40, 20}),
                runs_through({{0, 0}, {40, 0}, {40, 10}, {30, 20}, {0, 20}}));
}

TEST(CutPoints, KeepAnOutlineInsideTheBounds) {
    const Points octagon = {{29.3F, 1},  {70.7F, 1},  {99, 14.65F}, {99, 35.35F},
                            {70.7F, 49}, {29.3F, 49}, {1, 35.35F},  {1, 14.65F}};
    // The corners stay at 29.3 % of the full 100 × 50, while the straight sides move in by 1. In
    // the double cut below, the 4 counts from the inset edge: 1 + 4 = 5.
    EXPECT_THAT(compute_cut_points(OCTAGON, {100, 50}, 1), runs_through(octagon));
    EXPECT_THAT(compute_cut_points(double_cut(4), {40, 20}, 1),
                runs_through({{5, 1}, {39, 1}, {39, 15}, {35, 19}, {1, 19}, {1, 5}}));
}

TEST(MarkPaths, OfTheStudioMarkAreTwoHalvesAndAnAccentInsideItsFrame) {
    MarkOutline outline = parse_mark_paths(STUDIO_MARK_SVG);
    ASSERT_EQ(outline.mark.size(), 2U);
    outline.mark.push_back(outline.accent);
    for (const Polyline& line : outline.mark) {
        EXPECT_GE(line.size(), 3U);
        for (const Point point : line) {
            EXPECT_TRUE((Rect{0, 0, 769, 754}.contains(point)));
        }
    }
}

// A radius of 1 cannot span 20 and is enlarged to 10, which gives a half circle. With a radius of
// 5 and a chord of 8 the centre lies 3 from the chord, so the small arc rises by 5 - 3 = 2 and the
// large one by 5 + 3 = 8.
TEST(MarkPaths, BendArcsToTheSideThatTheirFlagsAskFor) {
    const std::pair<const char*, Point> middles[] = {
        {R"(d="M 0 0 A 1 1 0 0 1 20 0")", {10, -10}},
        {R"(d="M 0 0 A 1 1 0 0 0 20 0")", {10, 10}},
        {R"(d="M 0 0 A 5 5 0 0 1 8 0")", {4, -2}},
        {R"(d="M 0 0 A 5 5 0 1 1 8 0")", {4, -8}},
    };
    for (const auto& [text, middle] : middles) {
        const Polyline arc = parse_mark_paths(text).accent;
        ASSERT_EQ(arc.size(), 11U);
        // Of eleven points, number 5 is the middle one.
        EXPECT_THAT(Points{arc[5]}, runs_through({middle})) << text;
    }
}

TEST(MarkPaths, SurviveDataThatIsMalformed) {
    // The number before the first command is dropped, 4x counts as 0, Q is skipped with its
    // numbers, and the last L lacks a coordinate and adds no point.
    EXPECT_THAT(parse_mark_paths(R"(d="7 M 1,2 3 4x Q 9 9 L 5 6 L 8")").accent,
                runs_through({{1, 2}, {3, 0}, {5, 6}}));
    EXPECT_TRUE(parse_mark_paths("<svg/>").accent.empty());
}

} // namespace
} // namespace torvyn
