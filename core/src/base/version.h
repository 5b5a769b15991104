#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace torvyn {

using VersionTriple = std::array<std::uint64_t, 3>;

/// Major, minor and patch of a launcher version. A piece that is missing or no number counts as 0.
VersionTriple parse_version_triple(std::string_view version);

bool is_version_older(std::string_view a, std::string_view b);

} // namespace torvyn
