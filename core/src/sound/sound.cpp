/*
 * Changes the loudness of a WAV file in memory and starts playback in the background. Scaling
 * first walks the file's chunks to learn where the samples lie and how wide they are, then
 * rewrites just those bytes in a copy, so the headers and the length stay as they were.
 */
#include "sound/sound.h"

#include <algorithm>
#include <span>
#include <system_error>
#include <thread>

#include "platform/audio.h"

namespace torvyn {
namespace {

constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;
constexpr std::size_t FORMAT_BYTES = 16;
constexpr std::uint32_t FORMAT_PCM = 1;

/// Where in a file its PCM samples lie.
struct Samples {
    std::size_t offset = 0;
    std::size_t length = 0;
    /// 0 for samples that are not PCM.
    std::uint32_t bits = 0;
};

template <std::size_t Width>
std::uint32_t read_little_endian(const char* bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < Width; ++i) {
        // The mask undoes the sign extension of a negative char, which would otherwise set all the
        // higher bits of the value.
        value |= (bytes[i] & 0xFFU) << 8 * i;
    }
    return value;
}

std::uint32_t read_pcm_bits(std::string_view format) {
    const bool is_pcm = read_little_endian<2>(&format[0]) == FORMAT_PCM;
    return is_pcm ? read_little_endian<2>(&format[14]) : 0;
}

std::optional<Samples> find_samples(std::string_view wav) {
    if (wav.size() < RIFF_HEADER_BYTES || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    for (std::size_t at = RIFF_HEADER_BYTES; at + CHUNK_HEADER_BYTES <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        const std::size_t size = read_little_endian<4>(&wav[at + 4]);
        at += CHUNK_HEADER_BYTES;
        // The loop condition keeps `at` within the file, and substr cuts a body whose stated size
        // runs past the end.
        const std::string_view body = wav.substr(at, size);
        // Samples that come before their "fmt " chunk are reported with 0 bits, which
        // scale_wav_volume refuses.
        if (id == "data") return Samples{.offset = at, .length = body.size(), .bits = bits};
        if (id == "fmt " && body.size() >= FORMAT_BYTES) bits = read_pcm_bits(body);
        // Chunks start at even offsets: a body of 5 bytes is followed by one byte of padding.
        at += size + size % 2;
    }
    return std::nullopt;
}

// The factor is at most 1, so no product leaves the range of a sample.
template <std::size_t Width>
void scale_samples(std::span<char> bytes, float factor) {
    constexpr int spare_bits = 32 - 8 * Width;
    for (; bytes.size() >= Width; bytes = bytes.subspan(Width)) {
        const std::uint32_t raw = read_little_endian<Width>(bytes.data());
        // Moving the sample to the top and back spreads its sign bit. The 16-bit 0x8000 becomes
        // 0x80000000 and then -32768; at a factor of 0.4 it is stored as -13107, the fraction
        // dropped.
        const std::int32_t sample = static_cast<std::int32_t>(raw << spare_bits) >> spare_bits;
        const auto scaled = static_cast<std::int32_t>(static_cast<float>(sample) * factor);
        for (std::size_t i = 0; i < Width; ++i) {
            bytes[i] = static_cast<char>(scaled >> 8 * i);
        }
    }
}

} // namespace

std::optional<std::string> scale_wav_volume(std::string_view wav, std::uint8_t volume) {
    const auto samples = find_samples(wav);
    if (!samples || (samples->bits != 16 && samples->bits != 24)) return std::nullopt;

    std::string scaled(wav);
    const auto scale = samples->bits == 16 ? scale_samples<2> : scale_samples<3>;
    scale(std::span(scaled).subspan(samples->offset, samples->length),
          std::min<float>(volume, 100) / 100);
    return scaled;
}

void play_sound_detached(std::string wav) {
    try {
        // The thread owns the bytes, so they outlive the caller's string.
        std::thread(play_sound_blocking, std::move(wav)).detach();
    } catch (const std::system_error&) {
        // A machine with no thread to spare does without the sound.
    }
}

} // namespace torvyn
