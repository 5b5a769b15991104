#pragma once

#include "base/path.h"
#include "platform/files.h"

namespace torvyn {

// What an update that was cut short leaves behind. Each is deleted as far as it can be, only when
// it is a plain file, and never through a link.

/// The copies that swaps of `exe` staged beside it.
void remove_staged_copies(const Path& exe, FileSystem& files = system_files());

/// The builds in the updates folder, kept or still coming down, that are no newer than this
/// launcher. A newer one waits there to be applied.
void remove_outdated_builds(FileSystem& files = system_files());

} // namespace torvyn
