/*
 * The tests cover the small helpers that other code reads text with: UTF-8 and UTF-16 conversion,
 * white space, numbers, versions and paths. Broken encoding is repaired and odd versions count as
 * zero, whereas parse_integer refuses what it cannot read in full.
 */
#include <gmock/gmock.h>

#include "base/path.h"
#include "base/text.h"
#include "base/utf8.h"
#include "base/version.h"

namespace torvyn {
namespace {

using testing::ElementsAre;

TEST(Utf8, ReplacesEachInvalidSequenceOnce) {
    // A sequence that starts well and breaks off gives one replacement, however many bytes it had:
    // E2 82 gives one, and the z after it survives. Bytes that could never belong together are
    // replaced singly, so the encoded surrogate ED A0 80 gives three.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aé€😀", "aé€😀"},
        {"a\xFFz", "a\uFFFDz"},
        {"\xE2\x82z", "\uFFFDz"},
        {"\xF0\x9F\x98", "\uFFFD"},
        {"\xC0\xAF", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, repaired] : cases) {
        EXPECT_EQ(repair_utf8(text), repaired);
        // A text is valid exactly when repairing it changes nothing.
        EXPECT_EQ(is_valid_utf8(text), text == repaired);
    }
}

TEST(Utf8, ConvertsToAndFromUtf16) {
    EXPECT_TRUE(to_utf16("aé€😀") == u"aé€😀");
    EXPECT_EQ(to_utf8(u"aé€😀"), "aé€😀");

    // The first unit is a second half without a first, the last a first half without a second.
    // Each becomes one replacement.
    const std::u16string unpaired = {0xDC00, u'a', 0xD800};
    EXPECT_FALSE(is_valid_utf16(unpaired));
    EXPECT_EQ(to_utf8(unpaired), "\uFFFDa\uFFFD");
}

TEST(Text, KnowsUnicodeWhiteSpace) {
    EXPECT_EQ(trim("\u3000\t a b\u00A0\n"), "a b");
    EXPECT_EQ(trim(" \n"), "");
    // Quotes have no meaning here; they stay part of the word and do not hold words together.
    EXPECT_THAT(split_words("  -a\u2003\"b  é\"\n"), ElementsAre("-a", "\"b", "é\""));
}

TEST(Text, CountsOnlyKeptCharactersTowardsTheLimit) {
    // The tab, U+0085 and 0x7F are removed without being counted, so é, b and € fill the limit of
    // 3 and d is cut off.
    EXPECT_EQ(strip_control_chars("é\t\u0085b\x7F€d", 3), "éb€");
}

TEST(Text, ParsesOnlyWholeDecimalNumbers) {
    EXPECT_EQ(parse_integer<std::uint32_t>("+0042"), 42U);
    EXPECT_EQ(parse_integer<std::int64_t>("-7"), -7);
    EXPECT_FALSE(parse_integer<std::int64_t>("+-7"));
    // The last of these is 2^32, one more than 32 bits can hold.
    for (const auto* text : {"", "+", "++1", "-1", " 1", "1 ", "12.5", "4294967296"}) {
        EXPECT_FALSE(parse_integer<std::uint32_t>(text)) << text;
    }
}

TEST(Version, ReadsThreeNumbersAndZeroForAnythingElse) {
    // Dots, plus and minus signs all separate, and parts after the third are ignored. Each part
    // stands alone: in "rel1.2.3 " the first and last are no pure numbers and give 0, but the 2
    // remains. A number too large for 64 bits is 0 as well.
    const std::pair<std::string_view, VersionTriple> cases[] = {
        {"1.0.5-beta.2", {1, 0, 5}},
        {"1+2-3.4", {1, 2, 3}},
        {"", {0, 0, 0}},
        {"1..5", {1, 0, 5}},
        {"rel1.2.3 ", {0, 2, 0}},
        {"18446744073709551616.1", {0, 1, 0}},
    };
    for (const auto& [text, triple] : cases) {
        EXPECT_EQ(parse_version_triple(text), triple) << text;
    }
    // As text "1.9.9" would sort after "1.10.0"; the parts are compared as numbers.
    EXPECT_TRUE(is_version_older("1.9.9", "1.10.0"));
    EXPECT_FALSE(is_version_older("1.0.5+7", "1.0.5"));
}

TEST(Path, ComparesWholeParts) {
    EXPECT_TRUE(is_within("games/kestrune", "games"));
    EXPECT_TRUE(is_within("games/kestrune", "games/"));
    EXPECT_TRUE(is_within("games", "games"));
    // The text "games" is a prefix of "games2", but not a whole part of the path.
    EXPECT_FALSE(is_within("games2/kestrune", "games"));
    EXPECT_FALSE(is_within("games", "games/kestrune"));
}

} // namespace
} // namespace torvyn
