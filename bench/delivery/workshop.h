#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "downloader/install_task.h"
#include "manifest/manifest.h"
#include "platform/process.h"

namespace torvyn::bench {

struct Cost {
    double seconds = 0;
    double peak_mib = 0;
};

/// The object requests that the studio has answered, and the bytes that they asked for.
struct Fetches {
    std::size_t requests = 0;
    std::uint64_t bytes = 0;
};

/// Of `work` in a process of its own. Stops the program when `work` gives false.
Cost measure_cost(const std::function<bool()>& work);

/// A scratch folder, with the local studio serving from it in a process of its own. The folder goes
/// with this object, and the server with the program.
class Workshop {
public:
    Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;
    ~Workshop();

    const Path& folder() const { return folder_; }
    Path install_folder() const { return folder_ / "Kestrune"; }

    /// Runs a script in the scratch folder, and stops the program when it fails.
    void prepare(const std::string& script) const;
    Cost measure_script(const std::string& script,
                        const std::vector<std::string>& arguments = {}) const;

    /// Publishes the scratch folder's "release", in chunks of 16 MiB, and deletes it.
    Manifest publish() const;

    /// A request with a client of its own, which has no connection yet.
    InstallRequest make_request() const;

    /// The requests for the release's objects since the workshop opened.
    Fetches count_fetches(const Manifest& manifest) const;

private:
    Path folder_;
    std::unique_ptr<Process> server_;
    std::string site_;
    std::string token_;
};

} // namespace torvyn::bench
