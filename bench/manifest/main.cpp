// Reading, validating and verifying a manifest must grow no faster than its list of files.

#include <fmt/format.h>

#include "api/manifest_request.h"
#include "base/digest.h"
#include "harness/measure.h"
#include "harness/report.h"
#include "studio/signer.h"

namespace torvyn::bench {
namespace {

constexpr int ROUNDS = 5;
// Twice the chunk size that write_manifest states, to agree with the two chunks listed for each
// file.
constexpr std::uint64_t FILE_BYTES = 2 * MIB;

/// A file seven folders deep, of two chunks, with one patch.
std::string write_file_entry(std::size_t index) {
    // Hashing the index together with the kind gives each file, chunk and patch a digest of its
    // own.
    const auto digest = [&](int kind) { return hash_bytes(fmt::format("{} {}", index, kind)); };
    // Index 12345 becomes Region2/Zone61/Props/Set1234/Asset12345.pak. Only index 0 is an exe, and
    // the manifest's "launch" names that path, so the two must change together.
    const std::string path = fmt::format(
        "Game/Content/Worlds/Region{}/Zone{}/Props/Set{}/Asset{}.{}", index / 5000, index / 200,
        index / 10, index, index == 0 ? "exe" : "pak");
    return fmt::format(R"({{"path":"{}","size":{},"sha256":"{}","chunks":["{}","{}"],)"
                       R"("executable":false,)"
                       R"("patches":[{{"from":"{}","sha256":"{}","size":4096,"chunks":[]}}]}})",
                       path, FILE_BYTES, digest(0), digest(1), digest(2), digest(3), digest(4));
}

// Needs at least one file, because the first one brings the opening bracket and is the one to
// launch.
std::string write_manifest(std::size_t file_count) {
    std::string files;
    for (std::size_t index = 0; index < file_count; ++index) {
        files += (index == 0 ? '[' : ',') + write_file_entry(index);
    }
    files += ']';
    // The digest is taken over the list exactly as it is inserted below, and the signature over
    // that digest. A change to the list's text after this point would leave both of them stale.
    const std::string digest = hash_bytes(files);
    return fmt::format(R"({{"format":1,"version":"1","build":"1","chunk_size":{},"total_size":{},)"
                       R"("launch":"Game/Content/Worlds/Region0/Zone0/Props/Set0/Asset0.exe",)"
                       R"("files":{},"manifest_sha256":"{}","signature":"{}",)"
                       R"("object_url":"https://example.com/"}})",
                       MIB, file_count * FILE_BYTES, files, digest, studio::sign(digest));
}

bool accept_manifest(const std::string& text) {
    const auto reply = json::parse(text, json::RepeatedKeys::KeepLast);
    return reply && read_manifest_reply(*reply, BUILTIN_GAME_ID, SIGNING_PUBLIC_KEY);
}

/// The quickest of several rounds, which is the one that the machine disturbed least.
Usage measure_manifest(std::size_t file_count) {
    const std::string text = write_manifest(file_count);
    std::vector<Usage> rounds(ROUNDS);
    for (Usage& round : rounds) {
        // The text is built before the fork, so writing it adds no processor time to the round,
        // though its memory counts towards the peak.
        round = measure_in_child([&] { return accept_manifest(text); });
    }
    // The peak comes from the round with the least processor time, and need not be the lowest
    // peak.
    return std::ranges::min(rounds, {}, &Usage::cpu_seconds);
}

int run() {
    const Usage small = measure_manifest(10'000);
    const Usage large = measure_manifest(100'000);

    Report report;
    Report::note("10,000 files, processor time", small.cpu_seconds * 1000, "ms");
    Report::note("100,000 files, processor time", large.cpu_seconds * 1000, "ms");
    // Ten times the files should take ten times as long, and 12 leaves some room for noise: 50 ms
    // against 550 ms is 11 times and passes.
    report.at_most(
        "100,000 files against 10,000", large.cpu_seconds / small.cpu_seconds, 12, "times");
    report.at_most("100,000 files, peak memory", large.peak_mib, 400, "MiB");
    return report.exit_code();
}

} // namespace
} // namespace torvyn::bench

int main() {
    return torvyn::bench::run_measurements(torvyn::bench::run);
}
