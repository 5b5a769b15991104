#include "state/instance.h"

#include <thread>

#include "platform/executable.h"
#include "updater/leftovers.h"

namespace torvyn {
namespace {

constexpr std::chrono::milliseconds RETRY_PAUSE{75};

Result<std::unique_ptr<InstanceGuard>, GuardError> wait_for_guard(Duration patience) {
    const Instant deadline = Clock::now() + patience;
    while (true) {
        auto guard = take_instance_guard();
        if (guard || guard.error() != GuardError::Taken || Clock::now() >= deadline) return guard;
        std::this_thread::sleep_for(RETRY_PAUSE);
    }
}

/// What an update that was cut short left. Only the holder of the guard clears it, since no other
/// launcher can then be in the middle of an update.
void remove_update_leftovers() {
    remove_staged_copies(get_current_exe_or_empty());
    remove_outdated_builds();
}

} // namespace

InstanceClaim claim_instance(const LaunchOptions& options, Duration patience) {
    if (options.install || options.uninstall_client) return {};

    const bool replaces_another = options.post_update || has_old_exe();
    auto guard = replaces_another ? wait_for_guard(patience) : take_instance_guard();
    if (!guard && guard.error() == GuardError::Taken) {
        if (!replaces_another && !options.background) signal_show_event();
        return {.may_run = false};
    }

    remove_old_exe();
    if (!guard) return {};
    remove_update_leftovers();
    create_show_event();
    return {.guard = std::move(guard).take()};
}

} // namespace torvyn
