#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <tl/expected.hpp>

namespace torvyn {

/// The failure that converts to any `Result` with a fitting error: `return fail("no room");`.
template <typename E>
auto fail(E&& error) {
    return tl::unexpected<std::decay_t<E>>(std::forward<E>(error));
}

/// A value, or the reason why there is none. A `Result<void>` succeeds with `return {};`.
template <typename T, typename E = std::string>
class [[nodiscard]] Result : public tl::expected<T, E> {
public:
    using tl::expected<T, E>::expected;

    /// The same value, or the error that `convert` makes of this one.
    template <typename Convert>
    Result<T, std::decay_t<std::invoke_result_t<Convert, E>>> map_error(Convert&& convert) && {
        if (!this->has_value()) return fail(std::invoke(convert, std::move(this->error())));
        if constexpr (std::is_void_v<T>) {
            return {};
        } else {
            return std::move(**this);
        }
    }

    /// The same value, or `error` in place of this one.
    template <typename Other>
    Result<T, Other> or_fail(Other error) && {
        return std::move(*this).map_error([&](const E&) { return std::move(error); });
    }

    /// The value of a result that is known to hold one.
    T take() && {
        if constexpr (!std::is_void_v<T>) return std::move(**this);
    }

    /// Says that this failure changes nothing, as when cleaning up.
    void ignore() const {}
};

/// Ends the program over a broken invariant of its own. Never for outside input.
[[noreturn]] void stop_program(std::string_view reason);

} // namespace torvyn

/// The value of a `Result`, or else a return of its error from the enclosing function:
/// `const auto bytes = TRY(files.read(path));`. A statement expression, as GCC and Clang have.
#define TRY(...)                                                                                   \
    __extension__({                                                                                \
        auto tried_result = (__VA_ARGS__);                                                         \
        if (!tried_result) return ::torvyn::fail(std::move(tried_result.error()));                 \
        std::move(tried_result).take();                                                            \
    })
