#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/files.h"

namespace torvyn {

/// The names that folders hold, each folder listed once for the many files that are looked for in
/// it: a name that its folder's listing lacks needs no look of its own. A name that the listing
/// holds is examined as ever, as it may have changed after the listing. A disk may ignore the
/// letter case of a name, so ASCII case is ignored here, and a name with any other letter is always
/// examined. One thread uses it.
class FolderListings {
public:
    explicit FolderListings(FileSystem& files) : files_(files) {}

    /// False only when the listing of the path's folder holds no entry of its name. A folder
    /// that does not exist holds nothing, and one that cannot be listed may hold anything.
    bool may_hold(const Path& path);

private:
    using Names = std::unordered_set<std::string>;

    const std::optional<Names>& find_listing(const Path& folder);

    FileSystem& files_;
    std::unordered_map<std::string, std::optional<Names>> listings_;
};

} // namespace torvyn
