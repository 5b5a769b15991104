/*
 * Finds a release's file by a linear search and stops the program if there is none. The reference
 * points into `files`.
 */
#include "studio/release.h"

#include <algorithm>

#include "base/result.h"

namespace torvyn::studio {

const ReleaseFile& Release::file(std::string_view path) const {
    const auto found = std::ranges::find(files, path, &ReleaseFile::path);
    if (found == files.end()) stop_program("the release has no file " + std::string(path));
    return *found;
}

} // namespace torvyn::studio
