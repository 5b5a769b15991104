#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "base/result.h"
#include "platform/files.h"

namespace torvyn {

/// What the installer made, and so what the uninstaller removes.
struct ClientInstallReceipt {
    Path install_dir;
    Path exe_path;
    std::string version;
    std::vector<Path> owned_shortcuts;
};

Path get_client_install_receipt_path();

/// None when the file is missing, unreadable or no receipt.
std::optional<ClientInstallReceipt> load_client_install_receipt();

Result<void> save_client_install_receipt(const ClientInstallReceipt& receipt, FileSystem& files);

} // namespace torvyn
