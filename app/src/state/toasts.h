#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/clock.h"

namespace torvyn {

struct AppState;

constexpr std::size_t MAX_TOASTS = 3;
constexpr std::chrono::milliseconds TOAST_LIFETIME{4500};

enum class ToastKind : std::uint8_t { Info, Success, Error };

/// A notice that shows for `TOAST_LIFETIME`.
struct Toast {
    std::string title;
    std::string body;
    Instant created;
    /// No other toast of this run has it.
    std::uint64_t id = 0;
    ToastKind kind = ToastKind::Info;
};

/// The oldest toast makes room when there are too many.
void push_toast(AppState& state, std::string title, std::string body, ToastKind kind);
void push_success_toast(AppState& state, std::string title, std::string body);
void push_error_toast(AppState& state, std::string title, std::string body);

void dismiss_toast(AppState& state, std::uint64_t id);
void expire_toasts(AppState& state);

/// True near the start and the end of the toast's life, when it needs animation frames.
bool is_toast_fading(const Toast& toast, Instant now);

} // namespace torvyn
