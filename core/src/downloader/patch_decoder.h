#pragma once

#include <optional>
#include <string_view>

#include "downloader/install_pass.h"

namespace torvyn {

/// Decodes a Zstandard stream, with `base` as its prefix, into `output`. When that gives exactly
/// the file, it gives the identity of the file that it wrote, the one proved. What it wrote stays,
/// whatever the answer.
DownloadResult<std::optional<FileId>>
decode_patch(const InstallPass& pass, std::string_view base, const Path& patch_object,
             const Path& output, const FileEntry& file);

} // namespace torvyn
