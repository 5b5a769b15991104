#include "news/publication_date.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

#include "base/text.h"

namespace torvyn {
namespace {

/// Wide enough that no date made of 64-bit numbers overflows it.
__extension__ using Wide = __int128;

constexpr std::array<std::string_view, 12> MONTHS{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec",
};

Wide divide_rounding_down(Wide number, int divisor) {
    return number / divisor - (number % divisor < 0 ? 1 : 0);
}

/// The days from the start of the year 1 to the start of `year`.
Wide count_days_before(Wide year) {
    const Wide years = year - 1;
    return 365 * years + divide_rounding_down(years, 4) - divide_rounding_down(years, 100) +
           divide_rounding_down(years, 400);
}

/// The days since 1970. A day beyond its month's range falls into the neighbouring months.
std::optional<Wide> read_day(std::string_view day_text, std::string_view month_text,
                             std::string_view year_text) {
    constexpr std::array days_before_month{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const auto day = parse_integer<std::int64_t>(day_text);
    const auto year = parse_integer<std::int64_t>(year_text);
    const std::size_t month = std::ranges::find(MONTHS, month_text) - MONTHS.begin();
    if (!day || !year || month == MONTHS.size()) return std::nullopt;

    const bool is_leap_year = *year % 4 == 0 && (*year % 100 != 0 || *year % 400 == 0);
    const int leap_day = is_leap_year && month >= 2 ? 1 : 0;
    return count_days_before(*year) - count_days_before(1970) + days_before_month[month] +
           leap_day + *day - 1;
}

/// The seconds since midnight. A piece that is missing or unreadable counts as 0.
Wide read_time_of_day(std::string_view text) {
    auto pieces = split(text, ":");
    pieces.resize(3);
    Wide seconds = 0;
    for (const std::string_view piece : pieces) {
        seconds = seconds * 60 + parse_integer<std::int64_t>(piece).value_or(0);
    }
    return seconds;
}

/// The seconds by which the zone is ahead of UTC. Only the form "+0200" is understood: a zone of
/// any other length counts as UTC.
std::optional<int> read_zone(std::string_view zone) {
    if (zone.size() != 5) return 0;
    const auto hours = parse_integer<int>(zone.substr(1, 2));
    const auto minutes = parse_integer<int>(zone.substr(3, 2));
    if (!hours || !minutes) return std::nullopt;
    const int offset = *hours * 3600 + *minutes * 60;
    return zone.starts_with('-') ? -offset : offset;
}

} // namespace

std::uint64_t parse_publication_date(std::string_view text) {
    const auto words = split_words(text);
    const bool has_weekday = !words.empty() && words.front().ends_with(',');
    const auto fields = std::span(words).subspan(has_weekday ? 1 : 0);
    if (fields.size() < 4) return 0;

    const auto day = read_day(fields[0], fields[1], fields[2]);
    const auto zone = read_zone(fields.size() > 4 ? fields[4] : "+0000");
    if (!day || !zone) return 0;

    const Wide milliseconds = (*day * 86'400 + read_time_of_day(fields[3]) - *zone) * 1000;
    if (milliseconds <= 0 || milliseconds > std::numeric_limits<std::int64_t>::max()) return 0;
    return static_cast<std::uint64_t>(milliseconds);
}

} // namespace torvyn
