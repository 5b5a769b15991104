#pragma once

#include <functional>

#include "base/clock.h"
#include "downloader/transfer.h"
#include "platform/files.h"

namespace torvyn {

/// Sleeps, but wakes within moments of a Pause or Cancel.
void sleep_unless_stopped(Duration time, const TransferControl& control);

/// The disks and the time that a run works with. They are the real ones unless a test hands in
/// disks that fail and waits that take no time. Every thread of the run uses them.
struct Machine {
    FileSystem& files = system_files();
    std::function<Instant()> now = Clock::now;
    std::function<void(Duration, const TransferControl&)> wait = sleep_unless_stopped;
};

/// Tries a move or copy up to six times over three seconds while another program, such as a virus
/// scanner, holds one of its files.
DownloadResult<void>
retry_while_locked(const std::function<IoResult<void>()>& operation, const Machine& machine,
                   const TransferControl& control = {});

/// Moves a file over another as `retry_while_locked` does. Windows refuses to replace a file marked
/// read-only: such a target loses its mark, or, when it has other names, just this name, so that
/// the file behind them keeps its mark and its bytes.
DownloadResult<void> move_replacing(const Path& from, const Path& to, const Machine& machine,
                                    const TransferControl& control = {});

} // namespace torvyn
