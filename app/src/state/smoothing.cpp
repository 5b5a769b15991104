#include "state/smoothing.h"

#include <algorithm>
#include <cmath>

#include "state/queries.h"

namespace torvyn {
namespace {

/// The distance left shrinks by a factor of e this many times a second.
constexpr double GLIDE_RATE = 9;
// The smallest distances that are worth a frame.
constexpr double BYTES_GRAIN = 1;
constexpr double PERCENT_GRAIN = 0.001;

struct ProgressTargets {
    double bytes = 0;
    double update_percent = 0;
    double setup_percent = 0;
};

ProgressTargets progress_targets(const AppState& state) {
    const auto setup = state.setup_progress->get();
    return {
        .bytes = state.transfer ? static_cast<double>(state.transfer->bytes_done) : 0,
        .update_percent = state.update_percent,
        .setup_percent = setup ? setup->percent : 0,
    };
}

/// Covers that share of the way, and all of it once the rest would not be seen.
void glide(double& shown, double target, double share, double grain) {
    shown = std::lerp(shown, target, share);
    if (std::abs(target - shown) < std::max(target * 0.0001, grain)) shown = target;
}

} // namespace

void smooth_progress(AppState& state, float dt) {
    const ProgressTargets targets = progress_targets(state);
    const double share = is_motion_reduced(state) ? 1 : 1 - std::exp(-GLIDE_RATE * dt);

    // Fewer bytes mean a new phase or a new transfer, whose bar must not run backwards.
    state.smoothed_bytes = std::min(state.smoothed_bytes, targets.bytes);
    glide(state.smoothed_bytes, targets.bytes, share, BYTES_GRAIN);
    glide(state.smoothed_update_percent, targets.update_percent, share, PERCENT_GRAIN);
    glide(state.smoothed_setup_percent, targets.setup_percent, share, PERCENT_GRAIN);
}

bool is_progress_gliding(const AppState& state) {
    const ProgressTargets targets = progress_targets(state);
    return std::abs(state.smoothed_bytes - targets.bytes) > BYTES_GRAIN ||
           std::abs(state.smoothed_update_percent - targets.update_percent) > PERCENT_GRAIN ||
           std::abs(state.smoothed_setup_percent - targets.setup_percent) > PERCENT_GRAIN;
}

} // namespace torvyn
