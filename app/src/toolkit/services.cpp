/*
 * Forwards program requests to the most recently constructed Desktop through one plain pointer
 * that has no lock. Without a desktop, time comes from Clock and the other requests report
 * failure.
 */
#include "toolkit/services.h"

#include <atomic>

#include "toolkit/runtime/desktop.h"

namespace torvyn::toolkit {
namespace {

Desktop* current_desktop = nullptr;

} // namespace

Desktop::Desktop() {
    current_desktop = this;
}

Desktop::~Desktop() {
    // An older desktop that dies late must not unregister its successor.
    if (current_desktop == this) current_desktop = nullptr;
}

Instant now() {
    return current_desktop ? current_desktop->now() : Clock::now();
}

bool open_url(std::string_view url) {
    return current_desktop && current_desktop->open_url(url);
}

bool open_folder(const Path& folder) {
    return current_desktop && current_desktop->open_folder(folder);
}

std::shared_ptr<Tray> make_tray(const TrayOptions& options) {
    return current_desktop ? current_desktop->make_tray(options) : nullptr;
}

WindowId next_window_id() {
    // Incremented before use, so the first id is 1.
    static std::atomic<std::uint64_t> last = 0;
    return WindowId{++last};
}

} // namespace torvyn::toolkit
