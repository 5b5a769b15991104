#pragma once

#include <string_view>

#include "downloader/install_pass.h"

namespace torvyn {

/// Decodes a Zstandard stream, with `base` as its prefix, into `output`. True when that gives
/// exactly the file. What it wrote stays, whatever the answer.
DownloadResult<bool>
decode_patch(const InstallPass& pass, std::string_view base, const Path& patch_object,
             const Path& output, const FileEntry& file);

} // namespace torvyn
