#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "platform/io_error.h"

namespace torvyn::studio {

/// In a stored document these stand for what only the running server knows.
constexpr std::string_view SITE_MARK = "${site}";
constexpr std::string_view GRANT_MARK = "${grant}";

constexpr std::string_view UPDATE_FEED_ADDRESS = "torvyn-client/latest.json";
constexpr std::string_view POLICY_ADDRESS = "torvyn-client/client-policy.json";

/// The folder that the publisher fills and the server serves. Files appear in it whole, so one
/// process may publish while another serves.
struct Store {
    Path folder;

    Path object_path(std::string_view sha256) const;
    /// Of the game's latest release.
    Path manifest_path(std::string_view game) const;
    /// The file behind an address of the site, such as "torvyn-client/latest.json".
    Path site_path(std::string_view address) const;

    /// The ids of the games that have a release, sorted.
    std::vector<std::string> list_games() const;
};

/// Writes a file, and the folders above it, so that no reader ever sees a part of it. A reader that
/// holds the file open only delays it.
IoResult<void> write_whole(const Path& path, std::string_view bytes);

} // namespace torvyn::studio
