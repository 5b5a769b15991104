/*
 * Builds a made-up game of a given executable and generated packs, and publishes it as the next
 * release in the store. The number of updates so far decides everything else: the version, the
 * build name, the notes and how far the packs have changed. The packs are the same on every run,
 * so consecutive releases differ only in a few places, which gives delta patches something to work
 * on.
 */
#include "demo_release.h"

#include <algorithm>
#include <array>
#include <random>

#include <fmt/format.h>

#include "base/version.h"
#include "platform/files.h"
#include "studio/publisher.h"
#include "studio/stored_manifest.h"

namespace torvyn::studio {
namespace {

struct Pack {
    std::string_view path;
    std::size_t size = 0;
    // Whether each update rewrites a part of this pack. Such a pack must be larger than
    // BYTES_CHANGED_PER_UPDATE.
    bool changes = false;
};

constexpr std::array PACKS = {
    Pack{"Content/Movies/Muster.bik", 6 * MIB}, Pack{"Content/Paks/Armoury.pak", 9 * MIB, true},
    Pack{"Content/Paks/Audio.pak", 11 * MIB},   Pack{"Content/Paks/Vashel.pak", 22 * MIB, true},
    Pack{"Engine/Shaders.bin", 300 * KIB},
};

constexpr std::size_t BYTES_CHANGED_PER_UPDATE = 512 * KIB;

std::string make_pack(const Pack& pack, std::uint64_t updates) {
    // Seeded with the size, so the same pack starts from the same bytes each time. Packs of equal
    // size would be equal.
    std::independent_bits_engine<std::mt19937, 8, unsigned> noise(pack.size);
    std::string bytes(pack.size, '\0');
    // Passed by reference, so that the engine runs on; a copy would make the first update repeat
    // the pack's opening bytes.
    std::ranges::generate(bytes, std::ref(noise));
    for (std::uint64_t update = 1; pack.changes && update <= updates; ++update) {
        // The remainder keeps the changed stretch inside the pack. In one of 9 MiB, update 1
        // starts at 1 MiB, and update 9 wraps round to 0.5 MiB. Earlier updates are replayed
        // first, so each release keeps their changes.
        const std::size_t start = update * MIB % (pack.size - BYTES_CHANGED_PER_UPDATE);
        std::generate_n(&bytes[start], BYTES_CHANGED_PER_UPDATE, std::ref(noise));
    }
    return bytes;
}

std::vector<Notes> write_notes(std::uint64_t updates) {
    if (updates == 0) {
        return {
            {"The campaign begins",
             {"Lay siege to High Vashel with up to sixty-four players.",
              "March the Ashen Causeway by day or by watchfire.",
              "Raise a company, choose its banner and carry it from battle to battle."}},
            {"Known issues", {"Ladders may refuse to lean on the eastern gatehouse."}},
        };
    }
    return {
        {"Battlefield",
         {"Braced pikes now stop a charge from the front.",
          "Vashel's lower ward has a second well, and more cover on the way to it."}},
        {"Armoury",
         {"Crossbows reload a tenth faster while kneeling.",
          "The Watchfire banner no longer glows through walls."}},
        {"Fixes",
         {"Ladders lean on the eastern gatehouse again.",
          "Horses keep their barding after a change of map."}},
    };
}

} // namespace

IoResult<Release> publish_demo_release(const Store& store, const Path& game_executable) {
    const auto latest = read_latest_release(store, GAME_ID);
    // The middle number of the version counts the updates: an empty store gets 1.0.0 and demo-1,
    // and after 1.3.0 come 1.4.0 and demo-5.
    const std::uint64_t updates = latest ? parse_version_triple(latest->version)[1] + 1 : 0;

    const Path draft = store.folder / "draft";
    const std::string game = TRY(system_files().read(game_executable));
    TRY(write_whole(draft / "Kestrune.exe", game));
    for (const Pack& pack : PACKS) {
        TRY(write_whole(draft / Path(pack.path).make_preferred(), make_pack(pack, updates)));
    }
    const ReleaseOptions options{
        .version = fmt::format("1.{}.0", updates),
        .build = fmt::format("demo-{}", updates + 1),
        .notes = write_notes(updates),
        .delta_patches = true,
    };
    Release release = TRY(publish_release(store, draft, options));
    // Reached only after publishing succeeds. A failure before this leaves the draft, and the next
    // run writes over the same names.
    TRY(system_files().remove_tree(draft));
    return release;
}

} // namespace torvyn::studio
