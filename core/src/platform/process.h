#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "platform/io_error.h"

namespace torvyn {

struct Command {
    Path program;
    /// Each reaches the program as one argument, whatever it holds.
    std::vector<std::string> arguments;
    /// Follows the others on a Windows command line exactly as it stands, without quoting.
    std::optional<std::string> raw_argument;
    /// Empty for this process's own.
    Path working_folder;
    /// Gives a console program no window.
    bool hidden = false;
};

/// A started program. It keeps running when this object goes.
class Process {
public:
    virtual ~Process() = default;

    /// Blocks until the program has ended and gives its exit code.
    virtual IoResult<int> wait() = 0;
};

IoResult<std::unique_ptr<Process>> start_process(const Command& command);

std::uint32_t get_current_process_id();

/// This program's command line as UTF-8, its own path first. An argument that is not valid
/// Unicode is left out.
std::vector<std::string> get_command_line_arguments();

/// True when the executable of some running process lies in the folder or below it.
bool is_process_running_in(const Path& folder);

} // namespace torvyn
