#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "downloader/install_pass.h"
#include "downloader/install_record.h"

namespace torvyn {

/// What earlier releases have left in an install folder and the new one does not list. It is
/// deleted as far as it can be, and never through a link.
class Leftovers {
public:
    /// Both must outlive this object.
    Leftovers(const InstallPass& pass, const Installed& old_record);

    /// Deletes only what stands in the new release's way: an old file where it has a folder, and an
    /// old folder, with its recorded files, where it has a file.
    void clear_the_way() const;

    /// Deletes the old record's other files. Their folders stay.
    void remove_stale_files() const;

    /// The game loads every package in its package folders, so an unlisted one has to go even when
    /// no record knows it.
    void remove_unlisted_packages() const;

private:
    void remove_file(std::string_view manifest_path) const;
    void remove_empty_folder(std::string_view manifest_path) const;
    /// None for a path that is unsafe, lies behind a link, or is not of that kind.
    std::optional<Path> reach(std::string_view manifest_path, FileKind kind) const;

    const InstallPass& pass_;
    std::unordered_set<std::string> listed_keys_;
    std::vector<std::string_view> stale_paths_;
};

} // namespace torvyn
