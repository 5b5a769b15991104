/*
 * Waits and retries for file operations that another program may block for a moment.
 * retry_while_locked runs an operation, waits through the machine after a lock error and tries
 * again, while move_replacing hands it a move that also deals with a read-only target. A stop ends
 * the waiting early.
 */
#include "downloader/machine.h"

#include <algorithm>
#include <array>
#include <thread>

namespace torvyn {
namespace {

using namespace std::chrono_literals;

constexpr Duration STOP_POLL_INTERVAL = 50ms;
// Five waits, 3.1 seconds in all, between six attempts.
constexpr std::array LOCKED_FILE_WAITS = {100ms, 200ms, 400ms, 800ms, 1600ms};

bool is_locked(const IoError& error) {
    return error.kind == IoErrorKind::SharingViolation || error.kind == IoErrorKind::AccessDenied;
}

/// True when it has lifted a read-only mark that stands in the way of replacing the file.
bool lift_read_only_mark(const Path& file, FileSystem& files) {
    const auto status = files.examine(file);
    if (!status || status->kind != FileKind::File || !status->read_only) return false;
    const auto lifted = files.make_writable(file);
    if (lifted || lifted.error().kind != IoErrorKind::NotPlain) return lifted.has_value();
    // A file with other names keeps its mark, and loses only this name.
    return files.remove_file(file).has_value();
}

} // namespace

void sleep_unless_stopped(Duration time, const TransferControl& control) {
    const Instant end = Clock::now() + time;
    // The time left is measured against a fixed end, so sleeps that run over do not add up.
    for (; time > Duration::zero() && !control.is_stopped(); time = end - Clock::now()) {
        std::this_thread::sleep_for(std::min(time, STOP_POLL_INTERVAL));
    }
}

DownloadResult<void> retry_while_locked(const std::function<IoResult<void>()>& operation,
                                        const Machine& machine, const TransferControl& control) {
    IoResult<void> result = operation();
    for (const Duration time : LOCKED_FILE_WAITS) {
        if (result || !is_locked(result.error())) break;
        machine.wait(time, control);
        // A stop cuts the wait short, so it has to be checked before the operation runs again.
        TRY(control.check());
        result = operation();
    }
    return std::move(result).map_error(map_io_error);
}

DownloadResult<void> move_replacing(const Path& from, const Path& to, const Machine& machine,
                                    const TransferControl& control) {
    FileSystem& files = machine.files;
    const auto move = [&] {
        auto moved = files.move(from, to);
        // The mark is looked at only after a refused move. Once it is lifted, the second move
        // follows at once, within the same attempt.
        if (moved || !is_locked(moved.error()) || !lift_read_only_mark(to, files)) return moved;
        return files.move(from, to);
    };
    return retry_while_locked(move, machine, control);
}

} // namespace torvyn
