#pragma once

#include <optional>

#include "base/path.h"
#include "base/result.h"
#include "brand/brand.h"
#include "platform/files.h"

namespace torvyn {

/// What cannot be removed while the uninstaller runs: its own executable and that file's folder.
struct SelfDelete {
    Path exe_path;
    Path install_dir;
};

struct ClientUninstall {
    /// A failure's text names what is left.
    Result<void> outcome;
    /// For `schedule_client_self_delete`, whatever the outcome.
    std::optional<SelfDelete> self_delete;
};

/// Removes the shortcuts, the registry entries and the receipt, and with `remove_data` also the
/// configuration folder and the stored sign-in. Installed games stay. Every step is tried.
ClientUninstall uninstall_client(const BrandConfig& brand, bool remove_data,
                                 FileSystem& files = system_files());

/// `uninstall_client` as a job that always ends in a result.
ClientUninstall run_uninstall_client_task(const BrandConfig& brand, bool remove_data);

/// Starts a hidden command that deletes both in about two seconds, so this is the last thing that
/// the process does. False when it was not started, as for a path that it could misread.
bool schedule_client_self_delete(const SelfDelete& target);

} // namespace torvyn
