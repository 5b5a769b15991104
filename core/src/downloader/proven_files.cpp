/*
 * Remembers the latest proved identity for each staged name: noting a name again replaces the
 * earlier identity, and both calls reach the map only through the guard.
 */
#include "downloader/proven_files.h"

namespace torvyn {

void ProvenFiles::note(std::string_view name, const FileId& file) {
    files_.update([&](auto& files) { files.insert_or_assign(std::string(name), file); });
}

std::optional<FileId> ProvenFiles::find(std::string_view name) const {
    return files_.update([&](const auto& files) -> std::optional<FileId> {
        const auto found = files.find(std::string(name));
        return found == files.end() ? std::nullopt : std::optional(found->second);
    });
}

} // namespace torvyn
