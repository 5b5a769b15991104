#pragma once

#include <string>

namespace torvyn::studio {

/// This process's command line before anything splits it, as far as the system has one.
std::string get_raw_command_line();

} // namespace torvyn::studio
