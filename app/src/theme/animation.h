#pragma once

#include <chrono>

#include "base/clock.h"

/// Motion as plain values: `update` starts a transition, and a view asks where it stands.
namespace torvyn {

/// With reduced motion, a transition keeps this share of its length, in percent.
constexpr int REDUCED_MOTION_FACTOR = 35;

/// The length of a transition, shortened to whole milliseconds when motion is reduced.
constexpr std::chrono::milliseconds scale_motion(std::chrono::milliseconds length, bool reduced) {
    return reduced ? length * REDUCED_MOTION_FACTOR / 100 : length;
}

/// The one easing curve, from 0 to 1 over 0 to 1: it rises fast and settles slowly.
float ease(float x);

/// How much of `length` lies between `start` and `now`, from 0 to 1. All of no length has passed.
float measure_progress(Instant start, Instant now, Duration length);

/// A number on its way to a target. Without a duration it rests at `to`.
struct Tween {
    Instant start;
    Duration duration{};
    float from = 0;
    float to = 0;
};

constexpr Tween tween_at_rest(float value) {
    return {.from = value, .to = value};
}

float tween_value(const Tween& tween, Instant now);
bool tween_running(const Tween& tween, Instant now);

/// Sets out from wherever the tween is now. One that already rests at the target stays as it is.
void retarget_tween(Tween& tween, float target, Instant now, Duration duration);

/// Something that switches on (1) or off (0). Without a duration it has arrived.
struct Fade {
    Instant start;
    Duration duration{};
    float from = 0;
    bool on = false;
};

/// How far the latest switch has come, without easing.
float fade_progress(const Fade& fade, Instant now);
float fade_value(const Fade& fade, Instant now);
/// It is on, or has not quite faded out.
bool fade_visible(const Fade& fade, Instant now);

/// `fade_in` and `fade_out` are the times for the whole way; a reversed fade takes only its share.
void set_fade(Fade& fade, bool on, Instant now, bool reduced, std::chrono::milliseconds fade_in,
              std::chrono::milliseconds fade_out);

} // namespace torvyn
