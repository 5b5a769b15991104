#include "base/utf8.h"

#include <optional>

namespace torvyn {
namespace {

constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED_CODE = 0x10000;

/// What a first byte promises. The range of the second byte is what rules out overlong forms,
/// surrogates and codes beyond U+10FFFF.
struct Sequence {
    std::size_t length = 0;
    unsigned second_min = 0x80;
    unsigned second_max = 0xBF;
};

Sequence describe_sequence(unsigned first) {
    if (first < 0xC2 || first > 0xF4) return {};
    if (first < 0xE0) return {.length = 2};
    if (first == 0xE0) return {.length = 3, .second_min = 0xA0};
    if (first == 0xED) return {.length = 3, .second_max = 0x9F};
    if (first < 0xF0) return {.length = 3};
    if (first == 0xF0) return {.length = 4, .second_min = 0x90};
    if (first == 0xF4) return {.length = 4, .second_max = 0x8F};
    return {.length = 4};
}

/// Takes one character off the front of `units`; none for an unpaired surrogate.
std::optional<char32_t> take_utf16_character(std::u16string_view& units) {
    const auto is_surrogate_from = [](char32_t first, char32_t unit) {
        return unit - first < 0x400;
    };
    const char32_t high = units.front();
    units.remove_prefix(1);
    if (is_surrogate_from(FIRST_LOW_SURROGATE, high)) return std::nullopt;
    if (!is_surrogate_from(FIRST_HIGH_SURROGATE, high)) return high;
    if (units.empty() || !is_surrogate_from(FIRST_LOW_SURROGATE, units.front())) {
        return std::nullopt;
    }
    const char32_t low = units.front();
    units.remove_prefix(1);
    return FIRST_PAIRED_CODE + ((high - FIRST_HIGH_SURROGATE) << 10) + (low - FIRST_LOW_SURROGATE);
}

} // namespace

Character read_first_character(std::string_view text) {
    const unsigned first = static_cast<unsigned char>(text.front());
    if (first < 0x80) return {.code = first, .bytes = text.substr(0, 1), .valid = true};

    const Sequence sequence = describe_sequence(first);
    if (sequence.length == 0) return {.bytes = text.substr(0, 1)};

    char32_t code = first & (0x7FU >> sequence.length);
    for (std::size_t index = 1; index < sequence.length; ++index) {
        const unsigned byte = index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
        const bool fits = index == 1 ? byte >= sequence.second_min && byte <= sequence.second_max
                                     : (byte & 0xC0) == 0x80;
        if (!fits) return {.bytes = text.substr(0, index)};
        code = (code << 6) | (byte & 0x3F);
    }
    return {.code = code, .bytes = text.substr(0, sequence.length), .valid = true};
}

bool is_valid_utf8(std::string_view text) {
    for (const Character character : Characters(text)) {
        if (!character.valid) return false;
    }
    return true;
}

std::string repair_utf8(std::string_view text) {
    std::string repaired;
    repaired.reserve(text.size());
    for (const Character character : Characters(text)) {
        append_utf8(repaired, character.code);
    }
    return repaired;
}

void append_utf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    const int following = code < 0x800 ? 1 : code < FIRST_PAIRED_CODE ? 2 : 3;
    text += static_cast<char>((0xFF80U >> following) | (code >> (6 * following)));
    for (int index = following - 1; index >= 0; --index) {
        text += static_cast<char>(0x80 | ((code >> (6 * index)) & 0x3F));
    }
}

std::u16string to_utf16(std::string_view text) {
    std::u16string units;
    for (const Character character : Characters(text)) {
        if (character.code < FIRST_PAIRED_CODE) {
            units += static_cast<char16_t>(character.code);
        } else {
            const char32_t offset = character.code - FIRST_PAIRED_CODE;
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + (offset >> 10));
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + (offset & 0x3FF));
        }
    }
    return units;
}

bool is_valid_utf16(std::u16string_view units) {
    while (!units.empty()) {
        if (!take_utf16_character(units)) return false;
    }
    return true;
}

std::string to_utf8(std::u16string_view units) {
    std::string text;
    while (!units.empty()) {
        append_utf8(text, take_utf16_character(units).value_or(REPLACEMENT_CHARACTER));
    }
    return text;
}

} // namespace torvyn
