#include "theme/formatters.h"

#include <gtest/gtest.h>

namespace torvyn {
namespace {

using Cases = std::initializer_list<std::pair<std::uint64_t, std::string_view>>;

TEST(Formatters, WriteSpeedsInUnitsOfAThousand) {
    const Cases cases = {
        {0, "-- MB/s"},
        {999, "1 KB/s"},
        {2'500, "2 KB/s"},
        {999'999, "1000 KB/s"},
        {1'000'000, "1.0 MB/s"},
        {99'990'000, "100.0 MB/s"},
        {100'000'000, "100 MB/s"},
    };
    for (const auto& [speed, text] : cases) {
        EXPECT_EQ(format_speed(speed), text);
    }
}

TEST(Formatters, WriteSizesInBinaryUnits) {
    const Cases cases = {
        {1023, "1023 B"},      {1024, "1 KB"},        {1'048'575, "1024 KB"},
        {1'048'576, "1.0 MB"}, {1'310'720, "1.2 MB"}, {1'073'741'824, "1.00 GB"},
    };
    for (const auto& [size, text] : cases) {
        EXPECT_EQ(format_bytes(size), text);
    }
}

TEST(Formatters, WriteAgesInWholeUnits) {
    constexpr std::uint64_t now = 1'800'000'000'000;
    const Cases cases = {
        {0, "Recent"},
        {now + 5'000'000, "Just now"},
        {now - 59'999, "Just now"},
        {now - 60'000, "1m ago"},
        {now - 3'599'999, "59m ago"},
        {now - 86'399'999, "23h ago"},
        {now - 86'400'000, "1d ago"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(format_age(time, now), text);
    }
}

} // namespace
} // namespace torvyn
