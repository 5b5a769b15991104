#pragma once

#include <string>
#include <string_view>

namespace torvyn {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// One character of a UTF-8 text. An invalid sequence reads as U+FFFD.
struct Character {
    char32_t code = REPLACEMENT_CHARACTER;
    std::string_view bytes;
    bool valid = false;
};

/// The first character of a text that is not empty.
Character read_first_character(std::string_view text);

/// The characters of a text, for a range-based `for`. The text must outlive the loop.
class Characters {
public:
    explicit Characters(std::string_view text) : rest_(text) {}

    Characters begin() const { return *this; }
    static Characters end() { return Characters({}); }

    Character operator*() const { return read_first_character(rest_); }
    void operator++() { rest_.remove_prefix(read_first_character(rest_).bytes.size()); }
    bool operator==(const Characters& other) const { return rest_.size() == other.rest_.size(); }

private:
    std::string_view rest_;
};

bool is_valid_utf8(std::string_view text);

/// The text with U+FFFD in place of each invalid sequence.
std::string repair_utf8(std::string_view text);

void append_utf8(std::string& text, char32_t code);

/// Invalid sequences become U+FFFD.
std::u16string to_utf16(std::string_view text);

bool is_valid_utf16(std::u16string_view units);

/// Unpaired surrogates become U+FFFD.
std::string to_utf8(std::u16string_view units);

} // namespace torvyn
