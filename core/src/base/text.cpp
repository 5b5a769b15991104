#include "base/text.h"

#include <algorithm>

#include "base/utf8.h"

namespace torvyn {
namespace {

char lower_ascii_letter(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char raise_ascii_letter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

/// From the start of `first` to the end of `last`, two views into one text.
std::string_view span_views(std::string_view first, std::string_view last) {
    return {first.data(), last.data() + last.size()};
}

} // namespace

bool is_white_space(char32_t code) {
    constexpr std::u32string_view others = U" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (code >= 0x09 && code <= 0x0D) || (code >= 0x2000 && code <= 0x200A) ||
           others.find(code) != std::u32string_view::npos;
}

std::string to_ascii_lower(std::string_view text) {
    std::string lowered(text);
    std::transform(text.begin(), text.end(), lowered.begin(), lower_ascii_letter);
    return lowered;
}

std::string to_ascii_upper(std::string_view text) {
    std::string raised(text);
    std::transform(text.begin(), text.end(), raised.begin(), raise_ascii_letter);
    return raised;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower_ascii_letter, lower_ascii_letter);
}

bool ends_with_ignoring_ascii_case(std::string_view text, std::string_view ending) {
    return text.size() >= ending.size() &&
           equals_ignoring_ascii_case(text.substr(text.size() - ending.size()), ending);
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool contains_control_char(std::string_view text) {
    for (const Character character : Characters(text)) {
        if (is_control_char(character.code)) return true;
    }
    return false;
}

bool is_alphanumeric_or(std::string_view text, std::string_view others) {
    return std::ranges::all_of(text, [&](char c) {
        return is_ascii_alphanumeric(c) || others.find(c) != std::string_view::npos;
    });
}

std::string_view trim(std::string_view text) {
    std::string_view trimmed;
    for (const Character character : Characters(text)) {
        if (is_white_space(character.code)) continue;
        trimmed = trimmed.empty() ? character.bytes : span_views(trimmed, character.bytes);
    }
    return trimmed;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t end = text.find_first_of(separators);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    bool in_word = false;
    for (const Character character : Characters(text)) {
        const bool continues_word = in_word;
        in_word = !is_white_space(character.code);
        if (!in_word) continue;
        if (continues_word) {
            words.back() = span_views(words.back(), character.bytes);
        } else {
            words.push_back(character.bytes);
        }
    }
    return words;
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string strip_control_chars(std::string_view text, std::size_t limit) {
    std::string kept;
    for (const Character character : Characters(text)) {
        if (is_control_char(character.code)) continue;
        if (limit-- == 0) break;
        kept += character.bytes;
    }
    return kept;
}

} // namespace torvyn
