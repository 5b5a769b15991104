#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "studio/release.h"
#include "studio/store.h"

namespace torvyn::studio {

/// Signs the release and makes it the game's latest. This shares no code with the launcher's
/// check, so that the two cannot be wrong together.
IoResult<void> write_manifest(const Store& store, const Release& release,
                              const ReleaseOptions& options);

/// The game's latest release: its version and build, and of each file the path and digest.
std::optional<Release> read_latest_release(const Store& store, std::string_view game);

} // namespace torvyn::studio
