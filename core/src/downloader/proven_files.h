#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/guarded.h"
#include "platform/files.h"

namespace torvyn {

/// The staged files whose bytes a run has proved, each known by the identity of the file that the
/// proof read or wrote. Whether a file found under the name later is that one is for
/// `is_same_file` to judge. Any thread of the run may use it.
class ProvenFiles {
public:
    /// Of the staged file under that name.
    void note(std::string_view name, const FileId& file);
    /// None when nothing under that name was proved.
    std::optional<FileId> find(std::string_view name) const;

private:
    mutable Guarded<std::unordered_map<std::string, FileId>> files_;
};

} // namespace torvyn
