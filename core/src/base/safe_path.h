#pragma once

#include <string_view>
#include <vector>

#include "base/result.h"

namespace torvyn {

/// The parts of a '/'-separated path from outside, when it cannot leave the folder it is joined
/// to, name a device, or mean different things to Windows and to us. The parts are views of `path`.
Result<std::vector<std::string_view>> check_relative_path(std::string_view path);

/// True for one safe path part of at most 64 bytes.
bool is_safe_folder_name(std::string_view name);

/// True when Windows keeps the name from outside as one file in the folder that it is joined to:
/// it has no separator, drive or device, is not made of dots and blanks alone, and holds only
/// characters a name may hold.
bool is_plain_file_name(std::string_view name);

bool has_exe_extension(std::string_view name);

} // namespace torvyn
