#include "downloader/folder_listings.h"

#include <algorithm>

#include "base/text.h"

namespace torvyn {
namespace {

bool is_ascii(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

bool FolderListings::may_hold(const Path& path) {
    const std::string name = to_text(path.filename());
    if (!is_ascii(name)) return true;
    const auto& listing = find_listing(path.parent_path());
    return !listing || listing->contains(to_ascii_lower(name));
}

const std::optional<FolderListings::Names>& FolderListings::find_listing(const Path& folder) {
    const auto [place, is_new] = listings_.try_emplace(to_text(folder));
    if (!is_new) return place->second;
    const auto names = files_.list_names(folder);
    if (names) {
        Names& listing = place->second.emplace();
        for (const Path& name : *names) {
            listing.insert(to_ascii_lower(to_text(name)));
        }
    } else if (names.error().kind == IoErrorKind::NotFound) {
        place->second.emplace();
    }
    return place->second;
}

} // namespace torvyn
