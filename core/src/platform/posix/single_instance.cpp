#include "platform/single_instance.h"

#include <atomic>

#include <fcntl.h>
#include <sys/file.h>

#include "platform/files.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

/// The show event is signalled while this file exists.
constexpr std::string_view SHOW_FILE = "show";

std::atomic<bool> show_event_created = false;

class LockedFile final : public InstanceGuard {
public:
    explicit LockedFile(Descriptor file) : file_(std::move(file)) {}

private:
    Descriptor file_;
};

bool remove_show_file() {
    const auto path = locate_state_file(SHOW_FILE);
    return path && system_files().remove_file(*path);
}

} // namespace

Result<std::unique_ptr<InstanceGuard>, GuardError> take_instance_guard() {
    const auto path = locate_state_file("instance.lock");
    if (!path) return fail(GuardError::Unavailable);
    auto file = TRY(Descriptor::open(*path, O_RDWR | O_CREAT).or_fail(GuardError::Unavailable));
    if (flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
        return fail(errno == EWOULDBLOCK ? GuardError::Taken : GuardError::Unavailable);
    }
    return std::make_unique<LockedFile>(std::move(file));
}

void create_show_event() {
    if (!show_event_created.exchange(true)) remove_show_file();
}

void signal_show_event() {
    if (const auto path = locate_state_file(SHOW_FILE)) system_files().write(*path, "").ignore();
}

bool poll_show_event() {
    return show_event_created && remove_show_file();
}

} // namespace torvyn
