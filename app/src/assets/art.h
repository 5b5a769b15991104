#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/elements.h"

namespace torvyn {

/// The paintings, numbered as their files in assets/art.
enum class ArtId : std::uint8_t {
    // 1600 × 900. The first three follow `BackdropMood`.
    Order,
    Vashel,
    Empire,
    Gate,
    Muster,
    // 1000 × 400 and 800 × 450.
    March,
    UnknownShore,
    // 460 × 620.
    Cover,
    NextCover,
    // 640 × 360.
    SiegeLines,
    AshenCauseway,
    Watchfires,
    HighVashel,
    WarCouncil,
    DrownedChapel,
    CrimsonCitadel,
    WinterPass,
};

constexpr std::size_t ART_COUNT = 17;

/// The painting's JPEG file.
std::string_view get_embedded_art(ArtId art);

/// The whole painting, covering all the room it gets.
toolkit::Element view_art_image(ArtId art, float opacity = 1);

} // namespace torvyn
