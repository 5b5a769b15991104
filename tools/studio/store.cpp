#include "studio/store.h"

#include <algorithm>
#include <thread>

#include "base/clock.h"
#include "platform/files.h"

namespace torvyn::studio {
namespace {

using namespace std::chrono_literals;

/// Windows refuses to replace a file that another program has open, as the demo game has its order
/// file every few milliseconds, and lets go of it within moments, also on a busy machine.
constexpr Duration HELD_FILE_PATIENCE = 10s;

bool is_held(const IoError& error) {
    return error.kind == IoErrorKind::AccessDenied || error.kind == IoErrorKind::SharingViolation;
}

} // namespace

Path Store::object_path(std::string_view sha256) const {
    return folder / "objects" / to_path(sha256);
}

Path Store::manifest_path(std::string_view game) const {
    return folder / "releases" / to_path(game) / "manifest.json";
}

Path Store::site_path(std::string_view address) const {
    return (folder / "site" / to_path(address)).make_preferred();
}

std::vector<std::string> Store::list_games() const {
    std::vector<std::string> games;
    if (const auto entries = system_files().list(folder / "releases")) {
        for (const FolderEntry& entry : *entries) {
            games.push_back(to_text(entry.name));
        }
    }
    std::ranges::sort(games);
    return games;
}

IoResult<void> write_whole(const Path& path, std::string_view bytes) {
    FileSystem& files = system_files();
    const Path partial = get_partial_path(path);
    TRY(files.create_folders(path.parent_path()));
    TRY(files.write(partial, bytes));
    const Instant limit = Clock::now() + HELD_FILE_PATIENCE;
    IoResult<void> moved = files.move(partial, path);
    while (!moved && is_held(moved.error()) && Clock::now() < limit) {
        std::this_thread::sleep_for(5ms);
        moved = files.move(partial, path);
    }
    return moved;
}

} // namespace torvyn::studio
