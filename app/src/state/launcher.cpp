#include "state/launcher.h"

#include "state/boot.h"
#include "state/subscription.h"
#include "state/update.h"

namespace torvyn {

Launcher::Launcher(LaunchOptions options, View root_view, std::string_view site)
    : options_(std::move(options)), root_view_(std::move(root_view)), site_(site) {}

Task Launcher::start() {
    return boot(state_, options_, site_);
}

Task Launcher::update(const Message& message) {
    return torvyn::update(state_, message);
}

toolkit::Element Launcher::view() const {
    return root_view_(state_);
}

toolkit::Subscription Launcher::subscription() const {
    return torvyn::subscription(state_);
}

toolkit::Appearance Launcher::appearance() const {
    return sync_window_state(state_);
}

void Launcher::finish() {
    if (state_.self_delete) schedule_client_self_delete(*state_.self_delete);
}

} // namespace torvyn
