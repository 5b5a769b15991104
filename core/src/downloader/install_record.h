#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "downloader/machine.h"

namespace torvyn {

/// A file as it was when it was placed.
struct InstalledFile {
    std::string path;
    std::uint64_t size = 0;
    std::string sha256;
    /// The last-write time in Unix milliseconds.
    std::uint64_t modified = 0;

    bool operator==(const InstalledFile&) const = default;
};

/// installed.json: which release an install folder holds.
struct Installed {
    std::string version;
    std::string build;
    std::string launch;
    std::optional<std::vector<std::string>> arguments;
    /// False from the first change that placing makes until its last.
    bool complete = false;
    std::vector<InstalledFile> files;

    bool operator==(const Installed&) const = default;
};

/// None when the record is missing or unreadable.
std::optional<Installed>
read_installed(const Path& install_folder, FileSystem& files = system_files());

/// The record, when it is finished and names a build.
std::optional<Installed>
read_complete_installed(const Path& install_folder, FileSystem& files = system_files());

/// Replaces the record in one step: a failure leaves the old one.
DownloadResult<void> write_installed(const Path& install_folder, const Installed& record,
                                     const Machine& machine = {});

/// The rows of an install folder's record by path key. It is empty unless the record is finished.
class InstalledIndex {
public:
    InstalledIndex(const Path& install_folder, FileSystem& files);
    InstalledIndex(const InstalledIndex&) = delete;
    InstalledIndex& operator=(const InstalledIndex&) = delete;

    /// The recorded SHA-256 of a file that still has its recorded size and last-write time.
    std::optional<std::string> vouch_for(std::string_view path, const FileStatus& status) const;

private:
    std::optional<Installed> record_;
    std::unordered_map<std::string, const InstalledFile*> rows_;
};

} // namespace torvyn
