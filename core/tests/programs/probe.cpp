// The other process in the platform layer's tests. The first argument says what it does.

#include "platform/executable.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/single_instance.h"
#include "support/wait.h"

namespace torvyn {
namespace {

/// Writes each argument on a line of its own into the working folder.
int record_arguments(const std::vector<std::string>& arguments) {
    std::string lines;
    for (const std::string& argument : arguments) {
        lines += argument + '\n';
    }
    return system_files().write("arguments.txt", lines) ? 7 : 1;
}

int wait_for_stop_file() {
    return test::wait_until([] { return system_files().exists("stop"); }) ? 0 : 1;
}

int act_as_second_start() {
    const auto guard = take_instance_guard();
    if (guard || guard.error() != GuardError::Taken) return 1;
    signal_show_event();
    return 0;
}

int tidy_after_update() {
    const bool had_old_exe = has_old_exe();
    remove_old_exe();
    return had_old_exe ? 1 : 0;
}

} // namespace
} // namespace torvyn

int main() {
    using namespace torvyn;
    const auto arguments = get_command_line_arguments();
    const std::string& mode = arguments.at(1);
    if (mode == "wait") return wait_for_stop_file();
    if (mode == "second-start") return act_as_second_start();
    if (mode == "tidy") return tidy_after_update();
    return record_arguments({arguments.begin() + 2, arguments.end()});
}
