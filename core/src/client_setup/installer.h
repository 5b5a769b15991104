#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/guarded.h"
#include "base/units.h"
#include "brand/brand.h"
#include "client_setup/receipt.h"

namespace torvyn {

constexpr std::uint64_t SETUP_MIN_FREE_BYTES = 64 * MIB;

struct SetupOptions {
    Path install_dir;
    bool desktop_shortcut = false;
    bool start_menu_shortcut = false;
    bool launch_at_startup = false;
};

struct SetupProgress {
    std::string message;
    float percent = 0;
    /// 0 to 3 while that step runs, and 4 when all are done.
    std::uint8_t step = 0;
};

using SetupProgressFn = std::function<void(SetupProgress)>;

/// Installs the running executable and gives the path of the installed copy.
Result<Path> run_install_client_task(const SetupOptions& options, const BrandConfig& brand,
                                     Guarded<std::optional<SetupProgress>>& progress);

/// A failure undoes nothing. The receipt comes last, so it describes only a whole installation.
Result<ClientInstallReceipt>
install_client(const SetupOptions& options, const BrandConfig& brand, std::string_view version,
               const SetupProgressFn& report, FileSystem& files = system_files());

/// Gives the path of the copy. An executable that is already there stays until the copy is whole.
Result<Path> copy_client_binary(const Path& source, const Path& folder, std::string_view name,
                                FileSystem& files = system_files());

/// Starts the installed copy without waiting for it.
Result<void> launch_installed_client(const Path& exe);

} // namespace torvyn
