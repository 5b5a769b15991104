/*
 * Checks that the embedded files can be used as they are: the pictures decode to their expected
 * sizes, and the cues up to Launch accept a change of volume.
 */
#include <gtest/gtest.h>

#include "assets/art.h"
#include "assets/cues.h"
#include "assets/marks.h"
#include "sound/sound.h"

namespace torvyn {
namespace {

std::pair<int, int> measure(std::string_view file) {
    // A file that does not decode falls back to a default image, so the caller's comparison
    // reports it.
    const toolkit::Image image = toolkit::Image::decode(file).value_or(toolkit::Image());
    return {image.width(), image.height()};
}

TEST(EmbeddedFiles, HoldEveryPictureAtItsSize) {
    std::vector<std::pair<int, int>> sizes(5, {1600, 900});
    sizes.insert(sizes.end(), {{1000, 400}, {800, 450}, {460, 620}, {460, 620}});
    // Keeps the nine sizes listed so far and gives 640 by 360 to all later art, so the list
    // depends on the order of ArtId.
    sizes.resize(ART_COUNT, {640, 360});
    for (std::size_t art = 0; art < ART_COUNT; ++art) {
        EXPECT_EQ(measure(get_embedded_art(static_cast<ArtId>(art))), sizes[art]) << art;
    }
    EXPECT_EQ(measure(TRAY_ICON_PNG), std::pair(32, 32));
    EXPECT_EQ(measure(WINDOW_ICON_PNG), std::pair(64, 64));
}

// A cue that cannot be scaled would be silent without any sign of it.
TEST(EmbeddedFiles, HoldCuesWhoseVolumeCanBeScaled) {
    for (int cue = 0; cue <= static_cast<int>(SoundCue::Launch); ++cue) {
        EXPECT_TRUE(scale_wav_volume(get_embedded_cue(static_cast<SoundCue>(cue)), 40)) << cue;
    }
}

} // namespace
} // namespace torvyn
