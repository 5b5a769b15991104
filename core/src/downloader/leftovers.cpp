/*
 * Deletes from an install folder what an old record names and the new manifest does not, along
 * with packages the manifest does not list. The constructor compares both sides by make_path_key
 * once, and the later passes only read the result. clear_the_way belongs before the new files are
 * placed, since it frees names that they need. A deletion that fails is ignored, so what cannot be
 * removed stays behind without an error.
 */
#include "downloader/leftovers.h"

#include <algorithm>
#include <array>
#include <set>

#include <fmt/core.h>

#include "base/text.h"
#include "downloader/install_folder.h"
#include "manifest/paths.h"

namespace torvyn {
namespace {

// The leading slash ties the match to whole folder names: Game/Content/Paks matches, while
// Game/MyContent/Paks and a bare Content/Paks do not.
constexpr std::string_view PACKAGE_FOLDER_ENDING = "/content/paks";
constexpr std::array PACKAGE_EXTENSIONS = {".pak", ".ucas", ".utoc"};

/// Empty for a path of one part.
std::string_view parent_of(std::string_view path) {
    const std::size_t separator = path.rfind('/');
    return path.substr(0, separator == std::string_view::npos ? 0 : separator);
}

/// Innermost first.
std::vector<std::string_view> list_folders_of(std::string_view path) {
    std::vector<std::string_view> folders;
    // For a/b/c.pak this gives a/b, then a. The install folder itself would be the empty path, so
    // it never appears.
    for (path = parent_of(path); !path.empty(); path = parent_of(path)) {
        folders.push_back(path);
    }
    return folders;
}

// The views point into the strings of the given set, which has to stay unchanged while the result
// is in use.
std::unordered_set<std::string_view> collect_folders(const std::unordered_set<std::string>& paths) {
    std::unordered_set<std::string_view> folders;
    for (const std::string& path : paths) {
        const auto above = list_folders_of(path);
        folders.insert(above.begin(), above.end());
    }
    return folders;
}

std::set<std::string_view> collect_package_folders(const std::vector<FileEntry>& files) {
    std::set<std::string_view> folders;
    for (const FileEntry& file : files) {
        const std::string_view folder = parent_of(file.path);
        if (ends_with_ignoring_ascii_case(folder, PACKAGE_FOLDER_ENDING)) folders.insert(folder);
    }
    return folders;
}

bool is_package_key(std::string_view key) {
    return std::ranges::any_of(
        PACKAGE_EXTENSIONS, [&](const char* extension) { return key.ends_with(extension); });
}

} // namespace

Leftovers::Leftovers(const InstallPass& pass, const Installed& old_record)
    : pass_(pass), listed_keys_(collect_path_keys(pass.manifest.files)) {
    // The stale paths are views into these rows, so the record's file list must not change
    // afterwards.
    for (const InstalledFile& row : old_record.files) {
        if (!listed_keys_.contains(make_path_key(row.path))) stale_paths_.push_back(row.path);
    }
}

void Leftovers::clear_the_way() const {
    const auto folder_keys = collect_folders(listed_keys_);
    const auto is_listed = [&](std::string_view path) {
        return listed_keys_.contains(make_path_key(path));
    };
    for (const std::string_view path : stale_paths_) {
        // With an old file data and a new file data/a.bin, data is now a folder key, so the old
        // file goes.
        if (folder_keys.contains(make_path_key(path))) remove_file(path);

        const auto folders = list_folders_of(path);
        const auto obstacle = std::ranges::find_if(folders, is_listed);
        if (obstacle == folders.end()) continue;
        remove_file(path);
        // If mods/x/a.txt is old and mods is now a file, this removes mods/x and then mods, the
        // obstacle itself. Only empty folders go, so the inner one has to come first, and a shared
        // folder goes with its last file.
        for (const std::string_view folder : std::span(folders.begin(), obstacle + 1)) {
            remove_empty_folder(folder);
        }
    }
}

void Leftovers::remove_stale_files() const {
    for (const std::string_view path : stale_paths_) {
        remove_file(path);
    }
}

void Leftovers::remove_unlisted_packages() const {
    FileSystem& files = pass_.machine.files;
    for (const std::string_view folder : collect_package_folders(pass_.manifest.files)) {
        const auto path = locate_game_file(pass_.folder, folder);
        if (!path || !are_plain_folders(pass_.folder, *path, files)) continue;
        for (const FolderEntry& entry : files.list(*path).value_or(std::vector<FolderEntry>())) {
            // The key joins the manifest's folder with the name found on disk, so that it compares
            // with the listed keys.
            const auto key = make_path_key(fmt::format("{}/{}", folder, to_text(entry.name)));
            const bool unlisted = is_package_key(key) && !listed_keys_.contains(key);
            if (unlisted && is_any_file(entry.status.kind)) {
                files.remove_file(*path / entry.name).ignore();
            }
        }
    }
}

void Leftovers::remove_file(std::string_view manifest_path) const {
    if (const auto path = reach(manifest_path, FileKind::File)) {
        pass_.machine.files.remove_file(*path).ignore();
    }
}

void Leftovers::remove_empty_folder(std::string_view manifest_path) const {
    if (const auto path = reach(manifest_path, FileKind::Folder)) {
        pass_.machine.files.remove_empty_folder(*path).ignore();
    }
}

std::optional<Path> Leftovers::reach(std::string_view manifest_path, FileKind kind) const {
    FileSystem& files = pass_.machine.files;
    const auto path = locate_game_file(pass_.folder, manifest_path);
    if (!path || !are_plain_folders(pass_.folder, path->parent_path(), files)) return std::nullopt;
    const auto found = files.find_kind(*path);
    // A file may be of whatever kind is_any_file accepts, but a folder has to match exactly.
    if (!found || (kind == FileKind::File ? !is_any_file(*found) : *found != kind)) {
        return std::nullopt;
    }
    return *path;
}

} // namespace torvyn
