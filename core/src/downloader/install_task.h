#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "api/api_client.h"
#include "downloader/install_record.h"
#include "downloader/live_transfer.h"

namespace torvyn {

/// With `TRANSFER_PAUSED` and `TRANSFER_CANCELLED`, the failures of a run that are acted on instead
/// of shown: the session is no longer valid, or the account may not have this game.
constexpr std::string_view TRANSFER_EXPIRED = "expired";
constexpr std::string_view TRANSFER_DENIED = "denied";

struct InstallRequest {
    ApiClient api_client;
    std::string session_token;
    std::string game_id;
    Path install_path;
    /// None for a first install. It only chooses between "Installed" and "Updated".
    std::optional<std::string> installed_build;
    std::shared_ptr<LiveTransfer> live_transfer;
    std::shared_ptr<TransferControl> control;
    /// In bytes per second; 0 for no limit.
    std::uint64_t rate_limit = 0;
    /// Reads every file, also those that the install record vouches for.
    bool verify = false;
};

struct InstallSuccess {
    Installed record;
    /// "Installed", "Updated" or "Verified".
    std::string outcome;
};

/// The one task behind Install, Update, Resume and Verify: it brings the install folder to the
/// game's latest release. Fails with one of the `TRANSFER_` texts or with a text for the player.
Result<InstallSuccess> run_install_task(const InstallRequest& request, const Machine& machine = {});

} // namespace torvyn
