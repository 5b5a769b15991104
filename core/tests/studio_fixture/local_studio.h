#pragma once

#include <string>

#include "studio/demo_account.h"
#include "studio/publisher.h"
#include "studio/server.h"
#include "support/test_files.h"

namespace torvyn::test {

/// A running server over a temporary store, with the demo account signed in.
class LocalStudio : private TemporaryFolder, public studio::Server {
public:
    explicit LocalStudio(studio::ServerOptions options = {});

    const std::string& token() const { return token_; }

    /// A release needs a file whose name ends in ".exe". Its bytes matter only to a launch.
    studio::Release publish(const Tree& files, const studio::ReleaseOptions& options = {});
    studio::LauncherBuild publish_launcher(std::string_view executable,
                                           const studio::LauncherOptions& options);
    void publish_policy(const studio::PolicyOptions& options);

private:
    std::string token_;
};

/// The demo game's executable, to publish as a release's ".exe".
const std::string& read_demo_game();

} // namespace torvyn::test
