#pragma once

#include "downloader/machine.h"
#include "manifest/manifest.h"

namespace torvyn {

/// What the steps of a run work on, from one manifest request to the next.
struct InstallPass {
    const Path& folder;
    const Manifest& manifest;
    const TransferControl& control;
    const ProgressSink& report;
    const Machine& machine;
};

} // namespace torvyn
