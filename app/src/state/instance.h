#pragma once

#include <chrono>
#include <memory>

#include "base/clock.h"
#include "platform/single_instance.h"
#include "state/launch_options.h"

namespace torvyn {

struct InstanceClaim {
    /// False when another launcher runs, and this one is to end.
    bool may_run = true;
    /// Null for the setup and the uninstaller, and when the system has no guard to give.
    std::unique_ptr<InstanceGuard> guard;
};

/// Makes this the user's one launcher, or asks the one that runs for its window. After an update it
/// waits instead, for as long as `patience`, for the launcher that it replaces to end.
InstanceClaim claim_instance(const LaunchOptions& options,
                             Duration patience = std::chrono::seconds(30));

} // namespace torvyn
