#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/units.h"

namespace torvyn {

/// The launcher's own game, which is also the game of a manifest that names none.
constexpr std::string_view BUILTIN_GAME_ID = "kestrune";

/// The largest patch, and the largest file that may have one.
constexpr std::uint64_t MAX_PATCHED_BYTES = 16 * GIB;

/// An object that rebuilds a file, in place of fetching the file whole.
struct Patch {
    /// The SHA-256 of the installed file that the patch applies to; none when it needs no base.
    std::optional<std::string> from;
    std::string sha256;
    std::uint64_t size = 0;
    std::vector<std::string> chunks;

    bool operator==(const Patch&) const = default;
};

struct FileEntry {
    /// Relative, with '/' between its parts. Only `join_manifest_path` makes a real path of it.
    std::string path;
    std::uint64_t size = 0;
    /// Also the name of the object that holds the whole file.
    std::string sha256;
    std::vector<std::string> chunks;
    bool executable = false;
    std::vector<Patch> patches;

    bool operator==(const FileEntry&) const = default;
};

struct NoteSection {
    std::string title;
    std::vector<std::string> items;

    bool operator==(const NoteSection&) const = default;
};

/// One release of a game for one platform. It may list 100,000 files: share it, do not copy it.
struct Manifest {
    std::uint32_t format = 0;
    std::optional<std::string> game;
    std::optional<std::string> platform;
    std::string version;
    std::string build;
    /// The manifest path of the executable that starts the game.
    std::string launch;
    /// None asks for the default argument, which an empty list does not.
    std::optional<std::vector<std::string>> arguments;
    std::optional<std::vector<NoteSection>> notes;
    std::uint64_t chunk_size = 0;
    std::uint64_t total_size = 0;
    std::vector<FileEntry> files;
    /// The digest of `files`, and the text that `signature` signs.
    std::string manifest_sha256;
    /// An object's address is this followed by the object's SHA-256.
    std::string object_url;
    std::optional<std::string> signature;

    bool operator==(const Manifest&) const = default;
};

/// Reads the form only. Nothing in it may be used before it is validated and its signature holds.
std::optional<Manifest> read_manifest(const json::Value& value);

} // namespace torvyn
