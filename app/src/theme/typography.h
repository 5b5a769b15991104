#pragma once

#include <optional>
#include <string_view>

#include "toolkit/elements.h"

/// The launcher's type: `text("Library", sans_medium(32, colors.text))`. A text without a colour
/// takes that of the button around it.
namespace torvyn {

constexpr std::string_view BODY_FAMILY = "Instrument Sans";
constexpr std::string_view MONO_FAMILY = "Geist Mono";
// The game's own three.
constexpr std::string_view GAME_FAMILY = "Barlow";
constexpr std::string_view DISPLAY_FAMILY = "Big Shoulders Display";
constexpr std::string_view INSCRIPTION_FAMILY = "Cinzel";

/// Text options that read as a phrase: `sans(13, colors.text_muted).leading(1.4F).lines(3)`.
struct TextStyle : toolkit::TextOptions {
    /// The line height as a multiple of the size.
    constexpr TextStyle leading(float multiple) const {
        TextStyle style = *this;
        style.line_height = multiple;
        return style;
    }

    /// At most so many lines, the last of which ends in an ellipsis when there is more.
    constexpr TextStyle lines(int count) const {
        TextStyle style = *this;
        style.overflow = count == 1 ? toolkit::Overflow::Elide : toolkit::Overflow::Wrap;
        style.max_lines = count;
        return style;
    }

    constexpr TextStyle wide(toolkit::Length length) const {
        TextStyle style = *this;
        style.width = length;
        return style;
    }
};

/// A font that makes styles when it is called with a size and a colour.
struct Typeface : toolkit::Font {
    constexpr TextStyle operator()(float size, std::optional<toolkit::Color> color = {}) const {
        return {{.font = *this, .size = size, .color = color}};
    }
};

constexpr Typeface sans{{BODY_FAMILY}};
constexpr Typeface sans_medium{{BODY_FAMILY, toolkit::FontWeight::Medium}};
constexpr Typeface sans_semibold{{BODY_FAMILY, toolkit::FontWeight::SemiBold}};
constexpr Typeface mono{{MONO_FAMILY}};
constexpr Typeface barlow{{GAME_FAMILY}};
constexpr Typeface barlow_semibold{{GAME_FAMILY, toolkit::FontWeight::SemiBold}};
constexpr Typeface display{{DISPLAY_FAMILY, toolkit::FontWeight::ExtraBold}};
constexpr Typeface inscription{{INSCRIPTION_FAMILY, toolkit::FontWeight::SemiBold}};

} // namespace torvyn
