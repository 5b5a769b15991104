#pragma once

#include <algorithm>
#include <any>
#include <array>
#include <concepts>
#include <cstddef>
#include <utility>

namespace torvyn {

/// A value of one of the listed types. `std::variant` does the same, but with a hundred types it
/// adds seconds to the compilation of every file that includes it.
template <typename... Kinds>
class OneOf {
public:
    template <typename Kind>
    static constexpr bool ADMITS = (std::same_as<Kind, Kinds> || ...);

    template <typename Kind>
    requires ADMITS<Kind>
    explicit OneOf(Kind value) : index_(index_of<Kind>()), value_(std::move(value)) {}

    template <typename Kind>
    requires ADMITS<Kind>
    const Kind* get_if() const { return std::any_cast<Kind>(&value_); }

    /// Calls the visitor with the value. It must accept every kind, and give the same type for all.
    template <typename Visitor>
    auto visit(const Visitor& visitor) const {
        static constexpr std::array calls = {&call<Kinds, Visitor>...};
        return calls[index_](visitor, value_);
    }

private:
    template <typename Kind>
    static consteval std::size_t index_of() {
        const std::array matches = {std::same_as<Kind, Kinds>...};
        return std::find(matches.begin(), matches.end(), true) - matches.begin();
    }

    template <typename Kind, typename Visitor>
    static auto call(const Visitor& visitor, const std::any& value) {
        return visitor(*std::any_cast<Kind>(&value));
    }

    std::size_t index_;
    std::any value_;
};

} // namespace torvyn
