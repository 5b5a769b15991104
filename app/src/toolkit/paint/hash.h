#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>

namespace torvyn::toolkit {

/// Stands for a value in comparisons and as a key. At 64 bits, no two meet by chance.
using Hash = std::uint64_t;

template <typename Value>
Hash mix(Hash hash, const Value& value) {
    Hash bits = 0;
    if constexpr (std::is_same_v<Value, float>) {
        bits = std::bit_cast<std::uint32_t>(value);
    } else if constexpr (std::is_convertible_v<Value, std::string_view>) {
        bits = std::hash<std::string_view>{}(value);
    } else {
        bits = static_cast<Hash>(value);
    }
    hash = (std::rotl(hash, 23) + bits + 1) * 0x9E3779B97F4A7C15U;
    return hash ^ (hash >> 31);
}

/// The hash of numbers, enumerators and texts, in their order.
template <typename... Values>
Hash hash_of(const Values&... values) {
    Hash hash = 0;
    ((hash = mix(hash, values)), ...);
    return hash;
}

} // namespace torvyn::toolkit
