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

/// True for the name of a copy that a swap of `exe` stages beside it, whichever process staged it.
/// Letters match in either case, as on Windows.
bool is_staged_copy_name(const Path& exe, const Path& name);

} // namespace torvyn
