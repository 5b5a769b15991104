/*
 * Declares the embedded font set and holds the credits for its families, which are a separate
 * table to be kept in step with it.
 */
#pragma once

#include <string_view>

#include "theme/typography.h"
#include "toolkit/font.h"

namespace torvyn {

/// The embedded fonts, with the body family as the default.
toolkit::FontSet get_embedded_fonts();

struct FontCredit {
    std::string_view family;
    std::string_view makers;
    // Applies to rows that give two values; a font under another licence needs a third.
    std::string_view licence = "SIL Open Font License 1.1";
};

constexpr FontCredit FONT_CREDITS[] = {
    {BODY_FAMILY, "The Instrument Sans Project Authors"},
    {MONO_FAMILY, "The Geist Project Authors"},
    {GAME_FAMILY, "The Barlow Project Authors"},
    {DISPLAY_FAMILY, "The Big Shoulders Project Authors"},
    {INSCRIPTION_FAMILY, "The Cinzel Project Authors"},
};

} // namespace torvyn
