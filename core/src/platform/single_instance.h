#pragma once

#include <memory>

#include "base/result.h"

namespace torvyn {

/// Held by the one launcher that runs for this user, until this object goes or the process ends.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
};

enum class GuardError {
    /// Another launcher holds the guard.
    Taken,
    /// The system refused to make one.
    Unavailable,
};

/// Never waits.
Result<std::unique_ptr<InstanceGuard>, GuardError> take_instance_guard();

/// Lets later starts ask this process for its window. Only the first call does anything.
void create_show_event();

/// Asks the running launcher, if there is one, for its window.
void signal_show_event();

/// True when the window was asked for since the last call, however often. Never waits.
bool poll_show_event();

} // namespace torvyn
