#include "downloader/download_error.h"

namespace torvyn {

DownloadError make_io_error(std::string text) {
    return {.kind = DownloadError::Kind::Io, .text = std::move(text)};
}

DownloadError map_io_error(const IoError& error) {
    if (error.kind == IoErrorKind::DiskFull) return {DownloadError::Kind::DiskFull};
    return make_io_error(std::string(describe_error_kind(error.kind)));
}

std::string install_error_hint(const DownloadError& error) {
    using enum DownloadError::Kind;
    switch (error.kind) {
        case Network:
        case TokenExpired: return "Check your connection and retry.";
        case DiskFull: return "Free up space or choose another folder.";
        case Corrupt: return "Downloaded data was corrupted; retry to repair.";
        case Paused: return std::string(TRANSFER_PAUSED);
        case Cancelled: return std::string(TRANSFER_CANCELLED);
        case Io: break;
    }
    return "Ensure the game is closed and folder is writable.";
}

} // namespace torvyn
