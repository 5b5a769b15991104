#pragma once

#include "base/path.h"

namespace torvyn {

/// The path from which this program was started; empty when the system cannot tell it.
Path get_current_exe_or_empty();

/// Where a self-update moves the executable that it replaces.
Path get_old_exe_path(const Path& exe);

/// True when the executable that this one replaced still lies beside it.
bool has_old_exe();

/// Deletes that executable as far as it can.
void remove_old_exe();

/// True when the executable's file name holds "setup" or "installer", in any letter case.
bool is_installer_exe_name(const Path& exe = get_current_exe_or_empty());

} // namespace torvyn
