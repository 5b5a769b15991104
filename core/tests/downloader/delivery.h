#pragma once

#include <future>
#include <vector>

#include <gmock/gmock.h>

#include "downloader/install_folder.h"
#include "downloader/install_pass.h"
#include "downloader/install_task.h"
#include "studio_fixture/local_studio.h"
#include "support/faulty_files.h"

namespace torvyn::test {

using namespace std::chrono_literals;
using Kind = DownloadError::Kind;

/// None for a success.
template <typename T>
std::optional<Kind> kind_of(const DownloadResult<T>& result) {
    return result ? std::nullopt : std::optional(result.error().kind);
}

/// The bytes with a few in their middle changed, so that a delta between the two is tiny.
std::string make_edited(std::string bytes);

/// An install folder on disks that can be made to fail, with waits that take no time. The steps of
/// a run are tested on it one by one.
class InstallFolderTest : public testing::Test {
protected:
    InstallPass pass() const { return {folder, manifest, *control, sink, machine}; }

    /// Makes `manifest` list these files, in the order of their paths.
    void list_files(const Tree& tree);

    /// All but the launcher's own.
    Tree read_game_files() const;

    TemporaryFolder home;
    const Path folder = home / "Kestrune";
    Manifest manifest;
    std::shared_ptr<TransferControl> control = std::make_shared<TransferControl>();

    Guarded<std::vector<TransferProgress>> reports;
    const ProgressSink sink = [this](const TransferProgress& progress) {
        reports.update([&](auto& all) { all.push_back(progress); });
    };

    FaultyFiles files;
    Guarded<std::vector<Duration>> waits;
    Machine machine{
        .files = files,
        .wait =
            [this](Duration time, const TransferControl&) {
                waits.update([&](auto& all) { all.push_back(time); });
            },
    };
};

/// The same, with the local studio to install from.
class DeliveryTest : public InstallFolderTest {
protected:
    /// Also fetches the release's `manifest`.
    studio::Release publish(const Tree& tree, const studio::ReleaseOptions& options = {});

    /// Runs the install task as the application would, and gives its outcome or its failure.
    std::string install();

    /// The address ends and ranges of the object requests so far, such as "ab12.. bytes=0-9".
    std::vector<std::string> list_fetches() const;

    LocalStudio server;
    InstallRequest request{
        .api_client = build_api_client(CLIENT_VERSION, server.url()),
        .session_token = server.token(),
        .game_id = std::string(BUILTIN_GAME_ID),
        .install_path = folder,
        .live_transfer = new_live_transfer(),
    };
};

} // namespace torvyn::test
