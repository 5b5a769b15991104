/*
 * Pairs each embedded font file with the family and weight under which the toolkit finds it, and
 * names the default family.
 */
#include "assets/fonts.h"

namespace torvyn {

// `extern` is needed because a constant at namespace scope is otherwise private to its own file.
extern const std::string_view BODY_REGULAR_TTF, BODY_MEDIUM_TTF, BODY_SEMIBOLD_TTF, BODY_BOLD_TTF;
extern const std::string_view MONO_REGULAR_TTF, MONO_MEDIUM_TTF, MONO_SEMIBOLD_TTF;
extern const std::string_view GAME_REGULAR_TTF, GAME_SEMIBOLD_TTF;
extern const std::string_view DISPLAY_BOLD_TTF, DISPLAY_EXTRABOLD_TTF;
extern const std::string_view INSCRIPTION_SEMIBOLD_TTF;

toolkit::FontSet get_embedded_fonts() {
    using enum toolkit::FontWeight;
    // Only these weights have a file: the game family, for example, has no `Medium` or `Bold`. The
    // default family below has to be one of those listed.
    std::vector<toolkit::FontFile> files = {
        {{BODY_FAMILY, Normal}, BODY_REGULAR_TTF},
        {{BODY_FAMILY, Medium}, BODY_MEDIUM_TTF},
        {{BODY_FAMILY, SemiBold}, BODY_SEMIBOLD_TTF},
        {{BODY_FAMILY, Bold}, BODY_BOLD_TTF},
        {{MONO_FAMILY, Normal}, MONO_REGULAR_TTF},
        {{MONO_FAMILY, Medium}, MONO_MEDIUM_TTF},
        {{MONO_FAMILY, SemiBold}, MONO_SEMIBOLD_TTF},
        {{GAME_FAMILY, Normal}, GAME_REGULAR_TTF},
        {{GAME_FAMILY, SemiBold}, GAME_SEMIBOLD_TTF},
        {{DISPLAY_FAMILY, Bold}, DISPLAY_BOLD_TTF},
        {{DISPLAY_FAMILY, ExtraBold}, DISPLAY_EXTRABOLD_TTF},
        {{INSCRIPTION_FAMILY, SemiBold}, INSCRIPTION_SEMIBOLD_TTF},
    };
    return {.files = std::move(files), .default_family = BODY_FAMILY};
}

} // namespace torvyn
