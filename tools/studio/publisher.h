#pragma once

#include <optional>
#include <string>
#include <vector>

#include "studio/release.h"
#include "studio/store.h"

namespace torvyn::studio {

/// Makes the files below `source` the game's latest release, signed with the development key.
IoResult<Release> publish_release(const Store& store, const Path& source,
                                  const ReleaseOptions& options);

struct LauncherOptions {
    std::string version;
    std::vector<std::string> notes;
};

/// A launcher build as the update feed lists it.
struct LauncherBuild {
    /// Below the site's root, without a leading slash.
    std::string address;
    std::string sha256;
    std::string signature;
    std::uint64_t size = 0;
};

/// Signs the executable and makes it the newest build of the update feed.
IoResult<LauncherBuild>
publish_launcher(const Store& store, std::string_view executable, const LauncherOptions& options);

struct PolicyOptions {
    std::optional<std::string> minimum;
    std::vector<std::string> notes;
};

IoResult<void> publish_policy(const Store& store, const PolicyOptions& options);

} // namespace torvyn::studio
