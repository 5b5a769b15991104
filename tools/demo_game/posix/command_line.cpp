/*
 * Joins the split arguments with spaces; where each one ended is lost.
 */
#include "command_line.h"

#include <fmt/format.h>

#include "platform/process.h"

namespace torvyn::studio {

std::string get_raw_command_line() {
    return fmt::format("{}", fmt::join(get_command_line_arguments(), " "));
}

} // namespace torvyn::studio
