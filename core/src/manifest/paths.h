#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "manifest/manifest.h"

namespace torvyn {

/// The folder, among a game's files, that holds the launcher's install record and staging folder.
constexpr std::string_view CLIENT_FOLDER = ".torvyn";

/// True for a path in `CLIENT_FOLDER`, in any letter case: a release may put nothing there.
bool enters_client_folder(std::string_view manifest_path);

/// Two manifest paths name the same file when their keys are equal.
std::string make_path_key(std::string_view manifest_path);

/// The one way from a manifest path to a real one. It checks the path again every time.
Result<Path> join_manifest_path(const Path& folder, std::string_view manifest_path);

std::unordered_set<std::string> collect_path_keys(const std::vector<FileEntry>& files);

/// Each row under the key of its `path`; of two with one key, the later. It points into `rows`.
template <typename Row>
std::unordered_map<std::string, const Row*> index_by_path_key(const std::vector<Row>& rows) {
    std::unordered_map<std::string, const Row*> index;
    index.reserve(rows.size());
    for (const Row& row : rows) {
        index[make_path_key(row.path)] = &row;
    }
    return index;
}

} // namespace torvyn
