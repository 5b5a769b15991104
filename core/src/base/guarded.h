#pragma once

#include <mutex>
#include <utility>

namespace torvyn {

/// A value that several threads share. It is only ever touched under its own lock.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}

    T get() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    void set(T value) {
        const std::lock_guard lock(mutex_);
        value_ = std::move(value);
    }

    /// Calls `change` with the value and gives its result. `change` must take no other lock.
    template <typename Change>
    auto update(Change&& change) {
        const std::lock_guard lock(mutex_);
        return std::forward<Change>(change)(value_);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

} // namespace torvyn
