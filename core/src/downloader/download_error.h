#pragma once

#include <string>
#include <string_view>

#include "base/result.h"
#include "platform/io_error.h"

namespace torvyn {

/// Why a check, download, patch or place step failed.
struct DownloadError {
    enum class Kind { Network, DiskFull, Corrupt, TokenExpired, Paused, Cancelled, Io };

    Kind kind = Kind::Network;
    /// Of an `Io` error only. The player never sees it.
    std::string text;

    bool operator==(const DownloadError&) const = default;
};

template <typename T>
using DownloadResult = Result<T, DownloadError>;

/// The texts with which a run ends that the player stopped. They are acted on, not shown.
constexpr std::string_view TRANSFER_PAUSED = "paused";
constexpr std::string_view TRANSFER_CANCELLED = "cancelled";

DownloadError make_io_error(std::string text);

DownloadError map_io_error(const IoError& error);

/// The text with which the error ends a run.
std::string install_error_hint(const DownloadError& error);

} // namespace torvyn
