#pragma once

#include "studio/release.h"
#include "studio/store.h"

namespace torvyn::studio {

/// Publishes version 1.0.0 of the demo game, of about 50 MB, or else the version after the latest,
/// which differs from it in a few places.
IoResult<Release> publish_demo_release(const Store& store, const Path& game_executable);

} // namespace torvyn::studio
