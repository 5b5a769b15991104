#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvyn::toolkit {

enum class FontWeight : std::uint16_t {
    Normal = 400,
    Medium = 500,
    SemiBold = 600,
    Bold = 700,
    ExtraBold = 800,
};

struct Font {
    /// A static text that names a family of the program's `FontSet`; empty for the default one.
    std::string_view family;
    /// A weight that the family lacks is drawn in its nearest one, never faked.
    FontWeight weight = FontWeight::Normal;

    bool operator==(const Font&) const = default;
};

/// A static TrueType file, and the font that it stands for whatever names it carries inside.
struct FontFile {
    Font font;
    std::string_view bytes;
};

/// Characters that these fonts lack come from the system's.
struct FontSet {
    std::vector<FontFile> files;
    std::string_view default_family;
};

/// Upper case by the full Unicode mapping, in which one character may become several.
std::string to_upper(std::string_view text);

} // namespace torvyn::toolkit
