#include "state/instance.h"

#include <thread>

#include "platform/executable.h"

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
    create_show_event();
    return {.guard = std::move(guard).take()};
}

} // namespace torvyn
