/*
 * Turns an `ArtId` into the embedded file or into an element that draws it, in both cases by using
 * the enum's value as an index. Elements draw from image handles that are made once and shared by
 * all later calls.
 */
#include "assets/art.h"

#include <algorithm>
#include <array>

namespace torvyn {

extern const std::string_view ART_00, ART_01, ART_02, ART_03, ART_04, ART_05, ART_06, ART_07,
    ART_08, ART_09, ART_10, ART_11, ART_12, ART_13, ART_14, ART_15, ART_16;

namespace {

// The place in this table is the value of the `ArtId`, so both must keep the same order.
constexpr std::array<const std::string_view*, ART_COUNT> ART_FILES = {
    &ART_00, &ART_01, &ART_02, &ART_03, &ART_04, &ART_05, &ART_06, &ART_07, &ART_08,
    &ART_09, &ART_10, &ART_11, &ART_12, &ART_13, &ART_14, &ART_15, &ART_16,
};

// The toolkit knows a picture that it has drawn before by its handle, so each painting keeps one.
const toolkit::Image& get_art_handle(ArtId art) {
    // A static local is initialised once, on the first call, even when several threads arrive
    // together.
    static const auto handles = [] {
        std::array<toolkit::Image, ART_COUNT> images;
        std::ranges::transform(ART_FILES, images.begin(), [](const auto* file) {
            return toolkit::Image::encoded(*file);
        });
        return images;
    }();
    return handles.at(static_cast<std::size_t>(art));
}

} // namespace

std::string_view get_embedded_art(ArtId art) {
    return *ART_FILES.at(static_cast<std::size_t>(art));
}

toolkit::Element view_art_image(ArtId art, float opacity) {
    return toolkit::image(get_art_handle(art), {.fit = toolkit::Fit::Cover, .opacity = opacity});
}

} // namespace torvyn
