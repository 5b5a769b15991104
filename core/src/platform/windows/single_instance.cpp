#include "platform/single_instance.h"

#include "platform/windows/system.h"

namespace torvyn {
namespace {

constexpr const wchar_t* MUTEX_NAME = L"com.torvynstudio.torvynclient";
constexpr const wchar_t* SHOW_EVENT_NAME = LR"(Local\TorvynStudio.Client.Show)";

/// Open until the process ends.
HANDLE show_event = nullptr;

/// The mutex is never locked: that it exists says that a launcher runs.
class NamedMutex final : public InstanceGuard {
public:
    explicit NamedMutex(Handle mutex) : mutex_(std::move(mutex)) {}

private:
    Handle mutex_;
};

} // namespace

Result<std::unique_ptr<InstanceGuard>, GuardError> take_instance_guard() {
    Handle mutex(CreateMutexW(nullptr, FALSE, MUTEX_NAME));
    if (!mutex) return fail(GuardError::Unavailable);
    if (GetLastError() == ERROR_ALREADY_EXISTS) return fail(GuardError::Taken);
    return std::make_unique<NamedMutex>(std::move(mutex));
}

void create_show_event() {
    static HANDLE created = CreateEventW(nullptr, FALSE, FALSE, SHOW_EVENT_NAME);
    show_event = created;
}

void signal_show_event() {
    const Handle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, SHOW_EVENT_NAME));
    if (!event) return;
    // Only the program that the user has just started may take the focus, unless it passes that on.
    AllowSetForegroundWindow(ASFW_ANY);
    SetEvent(event.get());
}

bool poll_show_event() {
    return show_event != nullptr && WaitForSingleObject(show_event, 0) == WAIT_OBJECT_0;
}

} // namespace torvyn
