#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/guarded.h"
#include "base/path.h"
#include "base/result.h"
#include "platform/files.h"
#include "updater/feed.h"

namespace torvyn {

enum class UpdateStage {
    Downloading,
    Verifying,
    Preparing,
    /// The application sets this one and the next; a download reports only the first three.
    Restarting,
    Checking,
};

struct UpdateProgress {
    std::uint64_t done = 0;
    /// 0 while neither the reply nor the feed has given a size.
    std::uint64_t total = 0;
    UpdateStage stage = UpdateStage::Checking;
};

/// A build that has passed its digest and its signature and waits to be applied.
struct DownloadedUpdate {
    Path path;
    std::string sha256;
    std::string version;
};

/// A build comes down for as long as its bytes keep coming, however slow the line. It counts as
/// broken off after this long without a byte of its head or body.
constexpr Duration UPDATE_DOWNLOAD_TIMEOUT = std::chrono::seconds(300);

struct UpdateRequest {
    HttpClient http;
    /// The https root of the account service's host.
    std::string site;
    /// Without one, or when it is older than `required_version`, the feed is asked again.
    std::optional<AvailableUpdate> pending;
    std::optional<std::string> required_version;
    Duration stall_limit = UPDATE_DOWNLOAD_TIMEOUT;
};

/// Streams the build into the updates folder. It gets its final name only once it is proved.
Result<DownloadedUpdate>
download_client_update(const UpdateRequest& request, Guarded<UpdateProgress>& progress,
                       FileSystem& files = system_files());

/// The file extension under which the build at this address is kept.
std::string_view get_artifact_kind(std::string_view url);

/// Where proved builds wait to be applied.
Path get_updates_dir();

/// The version in the name of a build that is kept there or still coming down; letters match in
/// either case, as on Windows. None for any other name.
std::optional<std::string> read_build_version(const Path& name);

/// The signature and the key are in Base64, with any white space around them.
Result<void> verify_update_signature(std::string_view message, std::string_view signature,
                                     std::string_view public_key);

} // namespace torvyn
