#pragma once

#include "downloader/machine.h"
#include "downloader/proven_files.h"
#include "manifest/manifest.h"

namespace torvyn {

/// What the steps of a run work on, from one manifest request to the next.
struct InstallPass {
    const Path& folder;
    const Manifest& manifest;
    const TransferControl& control;
    const ProgressSink& report;
    const Machine& machine;
    /// What the pass has proved in the staging folder, for placing to move nothing else.
    mutable ProvenFiles proven{};
};

} // namespace torvyn
