#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "studio/demo_account.h"
#include "studio/publisher.h"
#include "studio/server.h"
#include "support/temporary_folder.h"

namespace torvyn::test {

/// Each file's bytes by its path in the release.
using ReleaseFiles = std::map<std::string, std::string>;

/// A running server over a temporary store, with the demo account signed in.
class LocalStudio : private TemporaryFolder, public studio::Server {
public:
    explicit LocalStudio(studio::ServerOptions options = {});

    const std::string& token() const { return token_; }

    /// A release needs a file whose name ends in ".exe". Its bytes matter only to a launch.
    studio::Release publish(const ReleaseFiles& files, studio::ReleaseOptions options = {});
    studio::LauncherBuild publish_launcher(std::string_view executable,
                                           const studio::LauncherOptions& options);
    void publish_policy(const studio::PolicyOptions& options);

private:
    std::string token_;
};

/// Bytes that do not compress, the same for the same seed.
std::string make_noise(std::size_t size, std::uint64_t seed = 1);

/// The demo game's executable, to publish as a release's ".exe".
const std::string& read_demo_game();

} // namespace torvyn::test
