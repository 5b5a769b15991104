/*
 * Checks the volume scaling of WAV files on files assembled byte by byte. The helpers nest: packed
 * numbers form a chunk's body, and chunks joined together form a file. Expected results are built
 * by the same helpers, so a comparison also covers every byte that must stay as it was.
 */
#include <gtest/gtest.h>

#include "sound/sound.h"

namespace torvyn {
namespace {

// Writes each number with its lowest byte first, so 1001 in two bytes is E9 03. Negative numbers
// come out in two's complement.
std::string pack(int width, std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers) {
        for (int i = 0; i < width; ++i) {
            bytes += static_cast<char>(number >> 8 * i);
        }
    }
    return bytes;
}

// The size field leaves out the padding byte that follows a body of odd length.
std::string chunk(const std::string& id, const std::string& body) {
    return id + pack(4, {std::ssize(body)}) + body + std::string(body.size() % 2, '\x7F');
}

// The eight two-byte fields make the usual 16-byte body, with the format tag first and the bits
// per sample last.
std::string format(int bits, int tag = 1) {
    return chunk("fmt ", pack(2, {tag, 2, 0, 0, 0, 0, 0, bits}));
}

std::string wave(const std::string& chunks) {
    return "RIFFsizeWAVE" + chunks;
}

TEST(Sound, ScalesSamplesTowardsZero) {
    for (const int bits : {16, 24}) {
        const int limit = 1 << (bits - 1);
        const auto file = [&](std::initializer_list<std::int64_t> samples) {
            return wave(format(bits) + chunk("data", pack(bits / 8, samples)));
        };
        const std::string loud = file({1001, -1001, limit - 1, -limit});
        // 1001 at half volume is 500.5 and becomes 500, and -1001 becomes -500; rounding down
        // would give -501.
        EXPECT_EQ(scale_wav_volume(loud, 50), file({500, -500, limit / 2 - 1, -limit / 2}));
        EXPECT_EQ(scale_wav_volume(loud, 0), file({0, 0, 0, 0}));
        // A volume above 100 does not amplify.
        EXPECT_EQ(scale_wav_volume(loud, 255), loud);
    }
}

TEST(Sound, ChangesOnlyTheWholeSamplesOfTheFirstDataChunk) {
    const auto file = [](int sample) {
        // The 16-bit format has to win over the earlier 8-bit one and the later one that is too
        // short. The odd LIST body checks that padding is skipped, and the "x" is half a sample
        // that must stay.
        return wave(format(8) + chunk("LIST", "odd") + format(16) + chunk("fmt ", "tiny") +
                    chunk("data", pack(2, {sample}) + "x") + chunk("data", pack(2, {100})));
    };
    EXPECT_EQ(scale_wav_volume(file(100), 50), file(50));
}

TEST(Sound, ScalesACutOffFileUpToItsEnd) {
    // The size claims far more data than the file holds.
    const std::string head = wave(format(16) + "data" + pack(4, {0xFFFFFFFF}));
    EXPECT_EQ(scale_wav_volume(head + pack(2, {100}), 50), head + pack(2, {50}));
}

TEST(Sound, RefusesWhatItCannotScale) {
    const std::string data = chunk("data", "1234");
    for (const std::string& file : {
             std::string("RIFF"),
             "RIFFsizeAVI " + format(16) + data,
             wave(format(16)),
             wave(data + format(16)),
             wave(format(8) + data),
             wave(format(16) + format(16, 3) + data),
             wave(format(16).substr(0, 12)),
             wave("LIST" + pack(4, {0xFFFFFFFF}) + format(16) + data),
         }) {
        EXPECT_EQ(scale_wav_volume(file, 50), std::nullopt);
    }
}

} // namespace
} // namespace torvyn
