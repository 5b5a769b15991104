#pragma once

#include "base/path.h"
#include "platform/io_error.h"

namespace torvyn {

/// Starts a hidden command that outlives this process. After about two seconds it deletes the file,
/// and then the folder if that is empty. The paths go into a Windows command line between double
/// quotes, so the caller must have checked them.
IoResult<void> start_delayed_delete(const Path& file, const Path& folder);

} // namespace torvyn
