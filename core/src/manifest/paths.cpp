/*
 * Derives comparison keys and real paths from the '/'-separated paths of a manifest. Keys fold
 * ASCII letters only, so `Data/A.pak` and `data/a.pak` share one key.
 */
#include "manifest/paths.h"

#include "base/safe_path.h"
#include "base/text.h"

namespace torvyn {

std::string make_path_key(std::string_view manifest_path) {
    return to_ascii_lower(manifest_path);
}

bool enters_client_folder(std::string_view manifest_path) {
    // For a path without '/', `find` gives `npos` and `substr` keeps the whole text, so a bare
    // `.torvyn` counts too.
    return equals_ignoring_ascii_case(
        manifest_path.substr(0, manifest_path.find('/')), CLIENT_FOLDER);
}

Result<Path> join_manifest_path(const Path& folder, std::string_view manifest_path) {
    const auto parts = TRY(check_relative_path(manifest_path));
    Path path = folder;
    for (const std::string_view part : parts) {
        path /= to_path(part);
    }
    return path;
}

std::unordered_set<std::string> collect_path_keys(const std::vector<FileEntry>& files) {
    std::unordered_set<std::string> keys;
    keys.reserve(files.size());
    for (const FileEntry& file : files) {
        keys.insert(make_path_key(file.path));
    }
    return keys;
}

} // namespace torvyn
