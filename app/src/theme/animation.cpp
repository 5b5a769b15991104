#include "theme/animation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace torvyn {
namespace {

// Where the Bézier curve with the control points (0.16, 1) and (0.30, 1) reaches `x`, by Newton's
// method.
float find_curve_parameter(float x) {
    constexpr int max_steps = 8;
    float t = x;
    for (int step = 0; step < max_steps; ++step) {
        const float error = ((0.58F * t - 0.06F) * t + 0.48F) * t - x;
        const float slope = (1.74F * t - 0.12F) * t + 0.48F;
        if (std::abs(error) < 1e-4F || std::abs(slope) < 1e-6F) break;
        t -= error / slope;
    }
    return std::clamp(t, 0.0F, 1.0F);
}

} // namespace

float ease(float x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    const float t = find_curve_parameter(x);
    return ((t - 3) * t + 3) * t;
}

float measure_progress(Instant start, Instant now, Duration length) {
    if (length <= Duration::zero()) return 1;
    const double whole = std::chrono::duration<double>(length).count();
    return static_cast<float>(std::min(seconds_between(start, now) / whole, 1.0));
}

float tween_value(const Tween& tween, Instant now) {
    return std::lerp(
        tween.from, tween.to, ease(measure_progress(tween.start, now, tween.duration)));
}

bool tween_running(const Tween& tween, Instant now) {
    return tween.duration != Duration::zero() && now - tween.start < tween.duration;
}

void retarget_tween(Tween& tween, float target, Instant now, Duration duration) {
    const bool same_target = std::abs(target - tween.to) < std::numeric_limits<float>::epsilon();
    if (same_target && !tween_running(tween, now)) return;
    tween = {.start = now, .duration = duration, .from = tween_value(tween, now), .to = target};
}

float fade_progress(const Fade& fade, Instant now) {
    return measure_progress(fade.start, now, fade.duration);
}

float fade_value(const Fade& fade, Instant now) {
    return std::lerp(fade.from, fade.on ? 1.0F : 0.0F, ease(fade_progress(fade, now)));
}

bool fade_visible(const Fade& fade, Instant now) {
    return fade.on || fade_value(fade, now) > 0.001F;
}

void set_fade(Fade& fade, bool on, Instant now, bool reduced, std::chrono::milliseconds fade_in,
              std::chrono::milliseconds fade_out) {
    if (on == fade.on) return;
    const float value = fade_value(fade, now);
    const double distance = std::clamp(on ? 1 - value : value, 0.0F, 1.0F);
    const auto length = scale_motion(on ? fade_in : fade_out, reduced) * distance;
    fade = {
        .start = now, .duration = std::chrono::round<Duration>(length), .from = value, .on = on};
}

} // namespace torvyn
