/*
 * Checks a parsed manifest rule by rule and stops at the first that is broken. `validate_manifest`
 * goes from the release data to the delivery data, then through the file list, and last to the
 * launch target. Later steps rely on limits that earlier ones have set. While the files are
 * walked, a `PathKeys` gathers their paths, so that clashes between entries come to light as well
 * as faults within one.
 */
#include "manifest/validation.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/safe_path.h"
#include "base/text.h"
#include "base/units.h"
#include "manifest/paths.h"

namespace torvyn {
namespace {

constexpr std::uint32_t SUPPORTED_FORMAT = 1;
constexpr std::size_t MAX_NOTE_SECTIONS = 20;
constexpr std::size_t MAX_NOTE_ITEMS = 50;
constexpr std::size_t MAX_NOTE_BYTES = 400;
constexpr std::size_t MAX_ARGUMENTS = 64;
constexpr std::size_t MAX_ARGUMENT_BYTES = 512;
constexpr std::size_t MAX_VERSION_BYTES = 64;
constexpr std::size_t MAX_FILES = 100'000;
constexpr std::size_t MAX_PATCHES = 4;
constexpr std::uint64_t MIN_CHUNK_BYTES = MIB;
constexpr std::uint64_t MAX_CHUNK_BYTES = GIB;

bool is_between(std::uint64_t value, std::uint64_t lowest, std::uint64_t highest) {
    return value >= lowest && value <= highest;
}

// Upper-case digits are refused because digests are compared as plain text, here and in
// `verify_manifest_signature`: the same hash in another letter case would count as a different
// one.
bool is_digest_text(std::string_view text) {
    const auto is_digit = [](char c) { return is_ascii_digit(c) || (c >= 'a' && c <= 'f'); };
    return text.size() == 64 && std::ranges::all_of(text, is_digit);
}

/// A list that is left out is as good as an empty one.
template <typename Item, typename Check>
bool is_valid_list(const std::optional<std::vector<Item>>& items, std::size_t limit, Check check) {
    return !items || (items->size() <= limit && std::ranges::all_of(*items, check));
}

// The limit counts bytes, not characters. An empty note passes, while `is_valid_argument` refuses
// an empty argument.
bool is_valid_note(std::string_view text) {
    return text.size() <= MAX_NOTE_BYTES && !contains_control_char(text);
}

bool is_valid_note_section(const NoteSection& section) {
    return is_valid_note(section.title) && section.items.size() <= MAX_NOTE_ITEMS &&
           std::ranges::all_of(section.items, is_valid_note);
}

bool is_valid_argument(std::string_view argument) {
    return is_between(argument.size(), 1, MAX_ARGUMENT_BYTES) && !contains_control_char(argument) &&
           !is_reserved_launch_option(argument);
}

Result<void> check_release(const Manifest& manifest, std::string_view game,
                           std::string_view platform) {
    if (manifest.format != SUPPORTED_FORMAT) {
        return fail(fmt::format("manifest format {} is not supported", manifest.format));
    }
    // A key that is left out stands for the built-in value, so a manifest that names no game
    // passes only when `game` is `BUILTIN_GAME_ID`.
    if (manifest.game.value_or(std::string(BUILTIN_GAME_ID)) != game ||
        manifest.platform.value_or(std::string(PLATFORM_ID)) != platform) {
        return fail("manifest is for another game or platform");
    }
    if (!is_valid_list(manifest.notes, MAX_NOTE_SECTIONS, is_valid_note_section)) {
        return fail("manifest notes are invalid");
    }
    if (!is_valid_list(manifest.arguments, MAX_ARGUMENTS, is_valid_argument)) {
        return fail("manifest launch arguments are invalid");
    }
    if (!is_between(manifest.version.size(), 1, MAX_VERSION_BYTES) ||
        !is_between(manifest.build.size(), 1, MAX_VERSION_BYTES) ||
        !is_alphanumeric_or(manifest.build, ".+_-")) {
        return fail("manifest version or build is invalid");
    }
    return {};
}

Result<void> check_delivery(const Manifest& manifest) {
    if (!is_between(manifest.chunk_size, MIN_CHUNK_BYTES, MAX_CHUNK_BYTES)) {
        return fail("manifest chunk size is invalid");
    }
    if (!is_between(manifest.files.size(), 1, MAX_FILES)) {
        return fail("manifest file list is invalid");
    }
    if (!is_digest_text(manifest.manifest_sha256)) return fail("manifest hash is invalid");
    // Digests are appended directly, so without the final '/' they would run into the last part of
    // the address.
    if (!manifest.object_url.starts_with("https://") || !manifest.object_url.ends_with('/')) {
        return fail("manifest object address is invalid");
    }
    return {};
}

bool has_valid_patches(const FileEntry& file, std::uint64_t chunk_size) {
    // Neither the patch nor its base may have the digest of the finished file: a base with that
    // digest would already be the result.
    const auto is_other_digest = [&](std::string_view text) {
        return is_digest_text(text) && text != file.sha256;
    };
    const auto is_valid_patch = [&](const Patch& patch) {
        return is_other_digest(patch.sha256) && is_between(patch.size, 1, MAX_PATCHED_BYTES) &&
               (!patch.from || is_other_digest(*patch.from)) &&
               check_chunk_list(patch.size, patch.chunks, chunk_size);
    };
    // The limit on the file's size holds only when there are patches: a file of 20 GiB passes
    // without any, and fails with one.
    return file.patches.empty() ||
           (file.patches.size() <= MAX_PATCHES && file.size <= MAX_PATCHED_BYTES &&
            std::ranges::all_of(file.patches, is_valid_patch));
}

/// The path keys of the files seen so far, and of the folders that they lie in.
class PathKeys {
public:
    explicit PathKeys(std::size_t file_count) { files_.reserve(file_count); }

    /// False when the file is there already.
    bool add_file(std::string_view path) {
        // The stored key is passed on, not a temporary one, because `folders_` keeps views of it.
        const auto [key, is_new] = files_.insert(make_path_key(path));
        if (is_new) add_folders_of(*key);
        return is_new;
    }

    // Call this once all files are added, as a file may be listed after the entries that use its
    // name as a folder. With `Data/a.pak` and `data` in the list, the folder `data` is found among
    // the files. The view returned lives as long as this object.
    std::optional<std::string_view> find_file_that_is_a_folder() const {
        const auto found = std::ranges::find_if(folders_, [&](std::string_view folder) {
            return files_.contains(std::string(folder));
        });
        return found == folders_.end() ? std::nullopt : std::optional(*found);
    }

private:
    // For the key `data/maps/a.pak` this adds `data/maps` and then `data`. A key without '/' adds
    // nothing.
    void add_folders_of(std::string_view key) {
        // From the inside out: the folders around one that is known are known too.
        for (auto end = key.rfind('/'); end != std::string_view::npos; end = key.rfind('/')) {
            key = key.substr(0, end);
            if (!folders_.insert(key).second) return;
        }
    }

    // Elements of an `unordered_set` stay where they are when it grows, so the views in `folders_`
    // hold as long as nothing is erased here.
    std::unordered_set<std::string> files_;
    /// Views of the texts in `files_`.
    std::unordered_set<std::string_view> folders_;
};

Result<void> check_file(const FileEntry& file, std::uint64_t chunk_size, PathKeys& keys) {
    TRY(check_relative_path(file.path));
    if (enters_client_folder(file.path)) {
        return fail(fmt::format("{} lies in the launcher's own folder", file.path));
    }
    if (!is_digest_text(file.sha256)) return fail(fmt::format("hash of {} is invalid", file.path));
    // Keys ignore ASCII case, so two entries that differ only in case also count as one file
    // listed twice.
    if (!keys.add_file(file.path)) return fail(fmt::format("{} is listed twice", file.path));
    if (!check_chunk_list(file.size, file.chunks, chunk_size)) {
        return fail(fmt::format("chunk hashes of {} are invalid", file.path));
    }
    if (!has_valid_patches(file, chunk_size)) {
        return fail(fmt::format("patches of {} are invalid", file.path));
    }
    return {};
}

Result<void> check_files(const Manifest& manifest) {
    PathKeys keys(manifest.files.size());
    std::uint64_t total = 0;
    for (const FileEntry& file : manifest.files) {
        TRY(check_file(file, manifest.chunk_size, keys));
        // A sum that wrapped around could otherwise come out equal to `total_size` and pass the
        // check below.
        if (__builtin_add_overflow(total, file.size, &total)) {
            return fail("manifest size overflows");
        }
    }
    if (const auto key = keys.find_file_that_is_a_folder()) {
        return fail(fmt::format("{} is both a file and a folder", *key));
    }
    if (total != manifest.total_size) return fail("manifest total size does not match its files");
    return {};
}

Result<void> check_launch_target(const Manifest& manifest) {
    const auto is_target = [&](const FileEntry& file) {
        // Letter case is ignored here as it is in the path keys, so at most one entry can match
        // once `check_files` has passed.
        return equals_ignoring_ascii_case(file.path, manifest.launch);
    };
    if (!has_exe_extension(manifest.launch) || std::ranges::none_of(manifest.files, is_target)) {
        return fail("manifest launch target is not a launchable file");
    }
    return {};
}

} // namespace

Result<void> validate_manifest(const Manifest& manifest, std::string_view game,
                               std::string_view platform) {
    TRY(check_release(manifest, game, platform));
    // This has to come before `check_files`: it rules out a chunk size of 0, by which
    // `check_chunk_list` would divide, and it bounds the file count for which `PathKeys` reserves
    // room.
    TRY(check_delivery(manifest));
    TRY(check_files(manifest));
    return check_launch_target(manifest);
}

// The names are sought anywhere in the argument, so a prefix or other letter case does not hide
// them: `-KestruneBuild=7` is reserved.
bool is_reserved_launch_option(std::string_view argument) {
    const std::string lower = to_ascii_lower(argument);
    return contains(lower, "kestrunebuild=") || contains(lower, "kestrunehandover=");
}

bool check_chunk_list(std::uint64_t size, const std::vector<std::string>& chunks,
                      std::uint64_t chunk_size) {
    // The division rounds up. With chunks of 4 MiB, an object of 9 MiB needs 3 hashes and one of 8
    // MiB needs 2, while one of exactly 4 MiB may have 1 or none. Subtracting 1 first cannot
    // underflow, as `size` is above `chunk_size` there, and avoids the overflow that adding
    // `chunk_size - 1` could cause.
    const bool count_fits =
        size > chunk_size ? chunks.size() == (size - 1) / chunk_size + 1 : chunks.size() <= 1;
    return count_fits && std::ranges::all_of(chunks, is_digest_text);
}

} // namespace torvyn
