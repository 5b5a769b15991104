#pragma once

#include <string_view>

#include "base/path.h"

namespace torvyn::test {

/// A new, empty folder, deleted with this object. Its name has a blank and letters beyond ASCII.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& path() const { return path_; }

    /// The path of a '/'-separated UTF-8 name inside the folder.
    Path operator/(std::string_view name) const;

private:
    Path path_;
};

} // namespace torvyn::test
