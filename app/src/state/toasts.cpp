#include "state/toasts.h"

#include "state/app_state.h"

namespace torvyn {
namespace {

// A little longer than the fades that the view draws, so that their last frames are not missed.
constexpr std::chrono::milliseconds FADING_IN_UNTIL{330};
constexpr std::chrono::milliseconds FADING_OUT_FROM{4270};

void trim_toasts(AppState& state) {
    if (state.toasts.size() > MAX_TOASTS) state.toasts.erase(state.toasts.begin());
}

} // namespace

void push_toast(AppState& state, std::string title, std::string body, ToastKind kind) {
    state.toasts.push_back({
        .title = std::move(title),
        .body = std::move(body),
        .created = state.anim_clock,
        .id = state.next_toast_id++,
        .kind = kind,
    });
    trim_toasts(state);
}

void push_success_toast(AppState& state, std::string title, std::string body) {
    push_toast(state, std::move(title), std::move(body), ToastKind::Success);
}

void push_error_toast(AppState& state, std::string title, std::string body) {
    push_toast(state, std::move(title), std::move(body), ToastKind::Error);
}

void dismiss_toast(AppState& state, std::uint64_t id) {
    std::erase_if(state.toasts, [&](const Toast& toast) { return toast.id == id; });
}

void expire_toasts(AppState& state) {
    std::erase_if(state.toasts, [&](const Toast& toast) {
        return state.anim_clock - toast.created >= TOAST_LIFETIME;
    });
}

bool is_toast_fading(const Toast& toast, Instant now) {
    const Duration age = now - toast.created;
    return age < FADING_IN_UNTIL || age > FADING_OUT_FROM;
}

} // namespace torvyn
