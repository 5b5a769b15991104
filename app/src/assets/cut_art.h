#pragma once

#include <cstdint>

#include "assets/art.h"
#include "toolkit/elements.h"

/// Paintings cropped to a card, with corners cut off like those of the panels.
namespace torvyn {

enum class CutCorners : std::uint8_t { BottomRight, TopLeftAndBottomRight };

struct ArtCut {
    toolkit::Size size;
    CutCorners corners = CutCorners::BottomRight;
    std::uint16_t cut = 0;
};

/// The middle of the painting, with enough pixels for a display scale of 2. Sizes that round to the
/// same multiples of 4 share one image, which is made on the first request and then cached.
toolkit::Image cut_image(ArtId art, const ArtCut& cut);

/// `cut_image` at exactly its size.
toolkit::Element cut_image_element(ArtId art, const ArtCut& cut, float opacity);

/// As wide as the room it gets, with the bottom-right corner cut.
toolkit::Element view_art_banner(ArtId art, float height, std::uint16_t cut, float opacity);

} // namespace torvyn
