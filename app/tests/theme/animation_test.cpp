#include "theme/animation.h"

#include <gtest/gtest.h>

namespace torvyn {
namespace {

using namespace std::chrono_literals;

constexpr Instant START = Instant() + 1h;

TEST(Ease, RisesFastAndNeverLeavesItsRange) {
    EXPECT_EQ(ease(-0.5F), 0);
    EXPECT_EQ(ease(2), 1);
    EXPECT_NEAR(ease(0.1F), 0.494, 0.001);
    EXPECT_NEAR(ease(0.5F), 0.972, 0.001);
    for (int step = 0; step < 100; ++step) {
        EXPECT_LE(ease(step / 100.0F), ease((step + 1) / 100.0F) + 1e-6F) << step;
    }
}

TEST(Tween, MovesToItsTargetAndComesToRest) {
    Tween tween = tween_at_rest(1);
    EXPECT_FALSE(tween_running(tween, START));

    retarget_tween(tween, 3, START, 200ms);
    EXPECT_EQ(tween_value(tween, START - 1s), 1);
    EXPECT_FLOAT_EQ(tween_value(tween, START + 100ms), 1 + 2 * ease(0.5F));
    EXPECT_TRUE(tween_running(tween, START + 199ms));
    EXPECT_FALSE(tween_running(tween, START + 200ms));
    EXPECT_EQ(tween_value(tween, START + 200ms), 3);
}

TEST(Tween, RestartsFromWhereItIsUnlessItAlreadyRestsAtTheTarget) {
    Tween tween;
    retarget_tween(tween, 1, START, 200ms);
    const float midway = tween_value(tween, START + 20ms);

    retarget_tween(tween, 1, START + 20ms, 200ms);
    EXPECT_EQ(tween_value(tween, START + 20ms), midway);
    EXPECT_TRUE(tween_running(tween, START + 210ms));

    retarget_tween(tween, 1, START + 1s, 200ms);
    EXPECT_FALSE(tween_running(tween, START + 1s));
}

TEST(Fade, TakesOnlyItsShareOfTheTimeWhenReversed) {
    Fade fade;
    set_fade(fade, true, START, false, 290ms, 190ms);
    set_fade(fade, true, START + 10ms, false, 290ms, 190ms);
    EXPECT_EQ(fade.start, START);

    set_fade(fade, false, START + 145ms, false, 290ms, 190ms);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(fade.duration), 185ms);
    EXPECT_FLOAT_EQ(fade_value(fade, START + 145ms), ease(0.5F));
    EXPECT_TRUE(fade_visible(fade, START + 200ms));
    EXPECT_FALSE(fade_visible(fade, START + 330ms));
}

TEST(Fade, IsShorterWithReducedMotion) {
    Fade fade;
    set_fade(fade, true, START, true, 290ms, 190ms);
    EXPECT_EQ(fade.duration, 101ms);
}

} // namespace
} // namespace torvyn
