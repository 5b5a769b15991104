#pragma once

#include <string_view>

#include "base/path.h"
#include "base/result.h"
#include "platform/files.h"

namespace torvyn {

/// Puts the downloaded build in the place of the running executable and starts it. After a success
/// the caller ends this process, for which the new one is waiting.
Result<void> run_apply_update_task(const Path& downloaded, std::string_view sha256);

/// The swap itself. `exe` may be running, so it is moved aside to `old_exe` and never overwritten;
/// every failure puts it back.
Result<void> replace_client_exe(const Path& exe, const Path& old_exe, const Path& downloaded,
                                std::string_view sha256, FileSystem& files = system_files());

} // namespace torvyn
