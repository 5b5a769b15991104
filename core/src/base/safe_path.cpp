#include "base/safe_path.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/text.h"
#include "base/utf8.h"

namespace torvyn {
namespace {

constexpr std::size_t MAX_PATH_BYTES = 240;
constexpr std::size_t MAX_FOLDER_NAME_BYTES = 64;
/// What Windows refuses in a file name besides controls. ':' also keeps out drives and streams.
constexpr std::string_view REFUSED_IN_NAMES = R"(<>:"/\|?*)";

/// Windows numbers its ports with a digit, and also with a superscript one, two or three.
bool is_port_number(std::string_view text) {
    constexpr std::string_view superscripts[] = {"\u00B9", "\u00B2", "\u00B3"};
    return (text.size() == 1 && is_ascii_digit(text[0])) ||
           std::ranges::find(superscripts, text) != std::end(superscripts);
}

/// Whatever its extension, Windows takes a file of this name for the device.
bool is_device_name(std::string_view name) {
    // Windows drops the blanks at the end of the stem, so "CON .txt" is CON too.
    std::string_view stem = name.substr(0, name.find('.'));
    stem = stem.substr(0, stem.find_last_not_of(' ') + 1);
    const std::string upper = to_ascii_upper(stem);
    if (upper.starts_with("COM") || upper.starts_with("LPT")) {
        return is_port_number(std::string_view(upper).substr(3));
    }
    constexpr std::string_view devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    return std::ranges::find(devices, upper) != std::end(devices);
}

/// Windows reads such a name as the folder itself, or the one above it.
bool is_only_dots_and_blanks(std::string_view name) {
    return !name.empty() && name.find_first_not_of(". ") == std::string_view::npos;
}

/// Windows drops blanks and dots at the end of a name. Refusing those refuses "." and ".." too.
bool is_safe_part(std::string_view part) {
    return !part.empty() && !part.starts_with(' ') && !part.ends_with(' ') &&
           !part.ends_with('.') && !is_device_name(part);
}

/// Controls, invisible and direction-changing characters, combining marks and private use.
bool is_unprintable(char32_t code) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {0x00AD, 0x00AD}, {0x0300, 0x036F}, {0x0483, 0x0489}, {0x1AB0, 0x1AFF},
        {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},
        {0x20D0, 0x20FF}, {0xE000, 0xF8FF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
        {0xFEFF, 0xFEFF}, {0xFFF0, 0xFFFB}, {0xFFFE, 0xFFFF}, {0xE0000, 0x10FFFF},
    };
    const auto holds_code = [&](const auto& range) {
        return code >= range.first && code <= range.second;
    };
    return is_control_char(code) || (code != ' ' && is_white_space(code)) ||
           std::ranges::any_of(ranges, holds_code);
}

std::string escape_character(const Character& character) {
    switch (character.code) {
        case '\\': return "\\\\";
        case '"': return "\\\"";
        case '\t': return "\\t";
        case '\r': return "\\r";
        case '\n': return "\\n";
        case '\0': return "\\0";
        default: break;
    }
    if (character.valid && !is_unprintable(character.code)) return std::string(character.bytes);
    return fmt::format("\\u{{{:x}}}", static_cast<std::uint32_t>(character.code));
}

std::string quote(std::string_view text) {
    std::string quoted = "\"";
    for (const Character character : Characters(text)) {
        quoted += escape_character(character);
    }
    return quoted + '"';
}

} // namespace

bool is_plain_file_name(std::string_view name) {
    const bool has_refused_char = std::ranges::any_of(name, [](char c) {
        return static_cast<unsigned char>(c) < 0x20 ||
               REFUSED_IN_NAMES.find(c) != std::string_view::npos;
    });
    return !has_refused_char && !is_only_dots_and_blanks(name) && !is_device_name(name);
}

Result<std::vector<std::string_view>> check_relative_path(std::string_view path) {
    if (path.size() <= MAX_PATH_BYTES && is_alphanumeric_or(path, " ._()+/-")) {
        auto parts = split(path, "/");
        if (std::ranges::all_of(parts, is_safe_part)) return parts;
    }
    return fail(fmt::format("unsafe path {}", quote(path)));
}

bool is_safe_folder_name(std::string_view name) {
    return name.size() <= MAX_FOLDER_NAME_BYTES && !contains(name, "/") &&
           check_relative_path(name).has_value();
}

bool has_exe_extension(std::string_view name) {
    return ends_with_ignoring_ascii_case(name, ".exe");
}

} // namespace torvyn
