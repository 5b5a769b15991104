#pragma once

#include <cstdint>
#include <string_view>

namespace torvyn {

/// The Unix milliseconds of a date such as "Tue, 10 Jun 2025 14:30:00 GMT". It is 0 for one that
/// is unreadable, before 1970 or too far away to count.
std::uint64_t parse_publication_date(std::string_view text);

} // namespace torvyn
