/*
 * The tests read and write three small types through the layouts declared for them, which name
 * each field and say whether it may be missing. from_text parses and converts in one step; parse
 * followed by from_value does the same in two and lets the caller choose how repeated keys are
 * treated. Reading is strict throughout, and writing is checked byte for byte.
 */
#include <gtest/gtest.h>

#include "base/json_record.h"

namespace torvyn {
namespace {

enum class Shade { Light, Dark };

// One field for each kind of value that a layout can hold. The level's default is not zero, so a
// missing level can be told from one that was read as 0.
struct Sample {
    std::string name;
    std::uint8_t level = 7;
    Shade shade = Shade::Light;
    std::optional<Path> folder;
    std::map<std::string, std::vector<std::uint32_t>> flags;

    bool operator==(const Sample&) const = default;
};

struct Pair {
    std::uint64_t first = 0;
    std::optional<std::string> second;
};

} // namespace

// The layouts stand outside the unnamed namespace because a template can be specialised only in a
// namespace that encloses its own. They must also come before their first use in the tests.
template <>
inline constexpr auto json::layout<Shade> = std::array{
    json::name("light", Shade::Light),
    json::name("dark", Shade::Dark),
};

// The order here is part of the format: it is the order of the array form and of the written keys.
template <>
inline constexpr auto json::layout<Sample> = json::Fields{
    json::required("name", &Sample::name),   json::optional("level", &Sample::level),
    json::optional("shade", &Sample::shade), json::optional("folder", &Sample::folder),
    json::optional("flags", &Sample::flags),
};

// A nullable field may be missing from an object, but in the array form its place has to be
// filled, if only with null.
template <>
inline constexpr auto json::layout<Pair> = json::Fields{
    json::required("first", &Pair::first),
    json::nullable("second", &Pair::second),
};

namespace {

using namespace std::string_view_literals;

TEST(JsonRecord, ReadsEveryAcceptedForm) {
    // Unknown keys are skipped, even when repeated. A repeated key inside a map keeps its last
    // value, so k ends up empty. A shade may also be an object with null as its value, and an
    // array may stop early once the required fields are there.
    const std::pair<std::string_view, Sample> cases[] = {
        {R"( {"name": "a"} )", {.name = "a"}},
        {R"({"level": 255, "name": "\u00e9"})", {.name = "é", .level = 255}},
        {R"({"name": "a", "x": [1.5, {"y": -1}], "x": 2})", {.name = "a"}},
        {R"({"name": "a", "shade": {"dark": null}})", {.name = "a", .shade = Shade::Dark}},
        {R"({"name": "a", "folder": null})", {.name = "a"}},
        {R"({"name": "a", "flags": {"k": [1], "k": []}})", {.name = "a", .flags = {{"k", {}}}}},
        {R"(["a", 3, "dark"])", {.name = "a", .level = 3, .shade = Shade::Dark}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(json::from_text<Sample>(text), expected) << text;
    }
}

TEST(JsonRecord, RefusesEverythingElse) {
    // A repeated field is refused, unlike a repeated map key. Numbers must be written as plain
    // whole ones, so -0, 1.0 and 1e1 fail although their values would fit. Six values are one too
    // many for five fields. The last text needs the sv suffix: without it the view would end at
    // the zero byte and hold a valid record.
    const std::string_view cases[] = {
        "",
        "null",
        "{}",
        "[]",
        R"({"Name": "a"})",
        R"({"name": null})",
        R"({"name": "a", "name": "a"})",
        R"({"name": "a", "level": 256})",
        R"({"name": "a", "level": -0})",
        R"({"name": "a", "level": 1.0})",
        R"({"name": "a", "level": 1e1})",
        R"({"name": "a", "shade": "Dark"})",
        R"({"name": "a", "shade": {"dark": 1}})",
        R"({"name": "a", "flags": {"k": [true]}})",
        R"(["a", 3, "dark", null, {}, 0])",
        R"({"name": "a"} {})",
        R"({"name": "\ud800"})",
        "{\"name\": \"\xC3\"}",
        "\xEF\xBB\xBF{\"name\": \"a\"}",
        "{\"name\": \"a\"}\0rest"sv,
    };
    for (const std::string_view text : cases) {
        EXPECT_FALSE(json::from_text<Sample>(text)) << text;
    }
}

TEST(JsonRecord, HoldsNumbersToSixtyFourBits) {
    // The largest 64-bit value is read exactly; one more is refused and neither wraps to 0 nor is
    // rounded.
    EXPECT_EQ(json::from_text<Pair>(R"({"first": 18446744073709551615})")->first, UINT64_MAX);
    EXPECT_FALSE(json::from_text<Pair>(R"({"first": 18446744073709551616})"));
}

TEST(JsonRecord, NeedsANullableValueInTheArrayForm) {
    EXPECT_TRUE(json::from_text<Pair>("[1, null]"));
    EXPECT_FALSE(json::from_text<Pair>("[1]"));
}

TEST(Json, KeepsTheLastOfARepeatedKeyWhenAsked) {
    // The first name has the wrong type, but parse has already replaced it by "b" when from_value
    // looks at the fields.
    const auto value = json::parse(
        R"({"name": 1, "level": 2, "name": "b"})", json::RepeatedKeys::KeepLast);
    EXPECT_EQ(json::from_value<Sample>(*value), (Sample{.name = "b", .level = 2}));
}

TEST(Json, RefusesNestingBeyond128Levels) {
    const auto nest = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_TRUE(json::parse(nest(128)));
    EXPECT_FALSE(json::parse(nest(129)));
    // A depth like this must end in an error at the limit, before nesting can use up the stack.
    EXPECT_FALSE(json::parse(nest(1'000'000)));
}

TEST(Json, WritesByteForByte) {
    // The flags are given as b, a and come out sorted, as std::map keeps them. Control characters
    // below 0x20 are escaped, with the short form where there is one; 0x7F, the slash and é are
    // left alone. An empty optional is written as null, and an empty list stays on one line.
    const Sample sample{.name = "\"\\\b\t\n\f\r\x1f\x7f/é", .flags = {{"b", {1, 2}}, {"a", {}}}};
    EXPECT_EQ(
        json::to_pretty_text(sample),
        "{\n"
        "  \"name\": \"\\\"\\\\\\b\\t\\n\\f\\r\\u001f\x7f/é\",\n"
        "  \"level\": 7,\n"
        "  \"shade\": \"light\",\n"
        "  \"folder\": null,\n"
        "  \"flags\": {\n"
        "    \"a\": [],\n"
        "    \"b\": [\n"
        "      1,\n"
        "      2\n"
        "    ]\n"
        "  }\n"
        "}");
    EXPECT_EQ(json::write_compact(*json::to_value(Sample{.folder = to_path("Spiele ü")})),
              R"({"name":"","level":7,"shade":"light","folder":"Spiele ü","flags":{}})");
}

// One constant serves both platforms: the cast keeps 0xD8FF where a path holds 16-bit units and
// cuts it to the byte 0xFF where it holds bytes.
TEST(Json, CannotWriteAPathThatIsNotUnicode) {
    // A lone surrogate on Windows, and a byte that UTF-8 never uses elsewhere.
    const Path broken(Path::string_type(1, static_cast<Path::value_type>(0xD8FF)));
    EXPECT_FALSE(json::to_pretty_text(Sample{.folder = broken}));
}

} // namespace
} // namespace torvyn
