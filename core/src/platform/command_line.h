#pragma once

#include <string>

#include "platform/process.h"

namespace torvyn {

/// The Windows command line that a C runtime splits back into the command's arguments.
std::string build_command_line(const Command& command);

} // namespace torvyn
