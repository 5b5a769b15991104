#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/units.h"

namespace torvyn::studio {

constexpr std::string_view GAME_ID = "kestrune";

struct Notes {
    std::string title;
    std::vector<std::string> items;
};

/// What the publisher is told about a release besides its files.
struct ReleaseOptions {
    std::string game = std::string(GAME_ID);
    std::string version = "1.0.0";
    /// Empty for the version itself.
    std::string build;
    /// Marked executable. Empty for the first file whose name ends in ".exe".
    std::string launch;
    std::optional<std::vector<std::string>> arguments;
    std::vector<Notes> notes;
    std::uint64_t chunk_size = MIB;
    /// Offers each file that changed since the game's previous release as a patch on that file.
    bool delta_patches = false;
    /// Offers each file compressed, as a patch without a base.
    bool whole_patches = false;
};

/// Bytes in the store, named by their digest.
struct Object {
    std::string sha256;
    std::uint64_t size = 0;
    /// Empty unless the object is longer than one chunk.
    std::vector<std::string> chunks;
};

struct ReleasePatch : Object {
    std::optional<std::string> from;
};

struct ReleaseFile : Object {
    std::string path;
    bool executable = false;
    /// A delta comes first. A patch that is no smaller than the file is not offered.
    std::vector<ReleasePatch> patches;
};

struct Release {
    std::string version;
    std::string build;
    std::string launch;
    std::uint64_t total_size = 0;
    /// Sorted by path.
    std::vector<ReleaseFile> files;

    /// The file of that path, which the release must have.
    const ReleaseFile& file(std::string_view path) const;
};

} // namespace torvyn::studio
