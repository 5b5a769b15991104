#pragma once

#include <cstdint>

namespace torvyn {

constexpr std::uint64_t KIB = 1024;
constexpr std::uint64_t MIB = 1024 * KIB;
constexpr std::uint64_t GIB = 1024 * MIB;

} // namespace torvyn
