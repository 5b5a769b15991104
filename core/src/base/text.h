#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text. A returned view points into the text that was given.
namespace torvyn {

constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool is_ascii_alphanumeric(char c) {
    return is_ascii_digit(c) || is_ascii_letter(c);
}

constexpr bool is_ascii_hex_digit(char c) {
    return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

/// U+0000 to U+001F and U+007F to U+009F.
constexpr bool is_control_char(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

/// Unicode's White_Space property.
bool is_white_space(char32_t code);

std::string to_ascii_lower(std::string_view text);
std::string to_ascii_upper(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);
bool ends_with_ignoring_ascii_case(std::string_view text, std::string_view ending);

bool contains(std::string_view text, std::string_view part);
bool contains_control_char(std::string_view text);

/// True when every byte is an ASCII letter, an ASCII digit or one of `others`.
bool is_alphanumeric_or(std::string_view text, std::string_view others);

/// The text without Unicode white space at either end.
std::string_view trim(std::string_view text);

/// The pieces between any of the separator bytes, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

/// The pieces between runs of Unicode white space; none is empty.
std::vector<std::string_view> split_words(std::string_view text);

std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// The first `limit` characters of the text that are not control characters.
std::string strip_control_chars(std::string_view text, std::size_t limit);

/// The whole text as a decimal number that fits the type. One leading '+' is allowed, and a '-'
/// for a signed type.
template <std::integral Integer>
std::optional<Integer> parse_integer(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

} // namespace torvyn
