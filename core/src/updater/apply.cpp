#include "updater/apply.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/contain.h"
#include "base/digest.h"
#include "base/text.h"
#include "platform/executable.h"
#include "platform/process.h"

namespace torvyn {
namespace {

/// The three names that the swap moves files between, all in the executable's folder.
struct SwapPaths {
    Path exe;
    Path old_exe;
    Path staged;
};

constexpr std::string_view STAGED_PREFIX = "update-";
constexpr std::string_view STAGED_ENDING = ".tmp";

Path get_staged_path(Path exe) {
    return exe.replace_extension(
        fmt::format("{}{}{}", STAGED_PREFIX, get_current_process_id(), STAGED_ENDING));
}

/// The download may have changed on disk since it was proved. So the very bytes that are written
/// here are proved again.
Result<void> stage_build(std::unique_ptr<File> staged, const Path& downloaded,
                         std::string_view sha256, FileSystem& files) {
    const auto bytes = TRY(files.read(downloaded).or_fail("Cannot read the downloaded update."));
    if (!equals_ignoring_ascii_case(hash_bytes(bytes), sha256)) {
        return fail("The downloaded update changed. Download it again.");
    }
    if (!staged->write(bytes) || !staged->flush()) {
        return fail("Cannot write the update. Check free space.");
    }
    return {};
}

/// Puts the previous executable back and gives `failure`, or a graver one. A scanner that holds the
/// file open stops a move but not a copy, and the player must be left with a launcher.
Result<void> restore_previous(const SwapPaths& paths, std::string failure, FileSystem& files) {
    if (files.move(paths.old_exe, paths.exe) || files.copy(paths.old_exe, paths.exe)) {
        return fail(std::move(failure));
    }
    return fail("Could not restore the previous launcher.");
}

IoResult<void> restart_updated_client(const Path& exe, FileSystem& files) {
    TRY(files.make_executable(exe));
    TRY(start_process({.program = exe, .arguments = {"--post-update"}}));
    return {};
}

Result<void> swap_and_restart(const SwapPaths& paths, FileSystem& files) {
    if (files.exists(paths.old_exe) || !files.move(paths.exe, paths.old_exe)) {
        return fail("Cannot replace the launcher. Close other copies and try again.");
    }
    if (!files.move(paths.staged, paths.exe)) {
        return restore_previous(
            paths, "Could not apply the update. The previous version was restored.", files);
    }
    if (!restart_updated_client(paths.exe, files)) {
        files.move(paths.exe, paths.staged).ignore();
        return restore_previous(
            paths, "Could not restart. The previous version was restored.", files);
    }
    return {};
}

Result<void> apply_client_update(const Path& downloaded, std::string_view sha256) {
    const Path exe = get_current_exe_or_empty();
    if (exe.empty()) return fail("Cannot locate the current launcher.");
    return replace_client_exe(exe, get_old_exe_path(exe), downloaded, sha256);
}

} // namespace

Result<void> run_apply_update_task(const Path& downloaded, std::string_view sha256) {
    return contain_exceptions(
        [&] { return apply_client_update(downloaded, sha256); }, fail("Installation interrupted."));
}

Result<void> replace_client_exe(const Path& exe, const Path& old_exe, const Path& downloaded,
                                std::string_view sha256, FileSystem& files) {
    const SwapPaths paths{.exe = exe, .old_exe = old_exe, .staged = get_staged_path(exe)};
    auto staged = TRY(files.open(paths.staged, OpenMode::CreateNew)
                          .or_fail("Cannot stage the update in the launcher folder."));

    auto outcome = stage_build(std::move(staged), downloaded, sha256, files);
    if (outcome) outcome = swap_and_restart(paths, files);

    // After a failure the download stays, so that it need not be fetched again.
    files.remove_file(outcome ? downloaded : paths.staged).ignore();
    return outcome;
}

bool is_staged_copy_name(const Path& exe, const Path& name) {
    if (!is_valid_unicode(exe.stem()) || !is_valid_unicode(name)) return false;
    const std::string start = fmt::format("{}.{}", to_text(exe.stem()), STAGED_PREFIX);
    const std::string text = to_text(name);
    if (text.size() <= start.size() + STAGED_ENDING.size()) return false;
    const std::string_view digits = std::string_view(text).substr(
        start.size(), text.size() - start.size() - STAGED_ENDING.size());
    return equals_ignoring_ascii_case(text.substr(0, start.size()), start) &&
           ends_with_ignoring_ascii_case(text, STAGED_ENDING) &&
           std::ranges::all_of(digits, is_ascii_digit);
}

} // namespace torvyn
