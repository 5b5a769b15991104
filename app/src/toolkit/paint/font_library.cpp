/*
 * Finds the loaded face for a `Font`. `face` looks for the nearest weight in the wanted family,
 * then in the default one, and at last takes the system's font. Faces load on first use and are
 * kept, each under the index of its file in `fonts_.files`.
 */
#include "toolkit/paint/font_library.h"

#include <cstdlib>
#include <optional>

namespace torvyn::toolkit {
namespace {

/// Sharpens baselines and x-heights, and leaves the spacing of letters as it was designed.
constexpr auto HINTING = QFont::PreferVerticalHinting;

std::optional<std::size_t> find_nearest(const std::vector<FontFile>& files, Font wanted) {
    const auto distance = [&](std::size_t index) {
        return std::abs(
            static_cast<int>(files[index].font.weight) - static_cast<int>(wanted.weight));
    };
    std::optional<std::size_t> nearest;
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (files[index].font.family != wanted.family) continue;
        // On a tie the earlier file wins: for a wanted 500 between 400 and 600, whichever is
        // listed first.
        if (!nearest || distance(index) < distance(*nearest)) nearest = index;
    }
    return nearest;
}

QRawFont load_system_face() {
    QFont font;
    font.setPixelSize(static_cast<int>(SHAPING_SIZE));
    font.setHintingPreference(HINTING);
    return QRawFont::fromFont(font);
}

} // namespace

FontLibrary::FontLibrary(FontSet fonts) : fonts_(std::move(fonts)), faces_(fonts_.files.size()) {}

const QRawFont& FontLibrary::face(Font font) {
    auto index = find_nearest(fonts_.files, font);
    // An empty or unknown family lands here and keeps its weight.
    if (!index) index = find_nearest(fonts_.files, {fonts_.default_family, font.weight});
    if (index) {
        QRawFont& loaded = faces_[*index];
        const std::string_view bytes = fonts_.files[*index].bytes;
        if (!loaded.isValid()) {
            loaded.loadFromData(
                QByteArray::fromRawData(bytes.data(), std::ssize(bytes)), SHAPING_SIZE, HINTING);
        }
        // A file that does not load falls through to the system's face, and is tried again at the
        // next call.
        if (loaded.isValid()) return loaded;
    }
    if (!system_face_.isValid()) system_face_ = load_system_face();
    return system_face_;
}

} // namespace torvyn::toolkit
