/*
 * Deletes what earlier updates left behind: staged copies beside the executable and builds in the
 * updates folder that are no longer newer than the running launcher. Failures are ignored.
 */
#include "updater/leftovers.h"

#include <concepts>

#include "base/build_settings.h"
#include "base/version.h"
#include "updater/apply.h"
#include "updater/download.h"

namespace torvyn {
namespace {

/// Of the plain files right in the folder; the links in it are passed by.
void remove_files_named(const Path& folder, FileSystem& files,
                        std::predicate<const Path&> auto is_leftover) {
    // A folder that cannot be listed counts as empty.
    for (const FolderEntry& entry : files.list(folder).value_or(std::vector<FolderEntry>())) {
        if (is_any_file(entry.status.kind) && is_leftover(entry.name)) {
            files.remove_file(folder / entry.name).ignore();
        }
    }
}

} // namespace

void remove_staged_copies(const Path& exe, FileSystem& files) {
    remove_files_named(
        exe.parent_path(), files, [&](const Path& name) { return is_staged_copy_name(exe, name); });
}

void remove_outdated_builds(FileSystem& files) {
    remove_files_named(get_updates_dir(), files, [](const Path& name) {
        const auto version = read_build_version(name);
        // At 2.1.0, builds of 2.0.9 and 2.1.0 go, partial ones included, while 2.2.0 stays to be
        // applied.
        return version && !is_version_older(CLIENT_VERSION, *version);
    });
}

} // namespace torvyn
