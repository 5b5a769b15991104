#include "platform/process.h"

#include <algorithm>
#include <csignal>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.h"
#include "base/utf8.h"
#include "platform/files.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

class PosixProcess final : public Process {
public:
    explicit PosixProcess(pid_t id) : id_(id) {}

    ~PosixProcess() override {
        if (!exit_code_) waitpid(id_, nullptr, WNOHANG);
    }

    IoResult<int> wait() override {
        if (exit_code_) return *exit_code_;
        int status = 0;
        TRY(check_call(TEMP_FAILURE_RETRY(waitpid(id_, &status, 0))));
        // A program ended by a signal gets the code that a shell would give it.
        return exit_code_.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    }

private:
    pid_t id_;
    std::optional<int> exit_code_;
};

/// A start with only the three standard descriptors, and without our handling of signals.
struct SpawnSettings {
    explicit SpawnSettings(const Path& working_folder) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        if (!working_folder.empty()) {
            posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());
        }

        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
    }

    SpawnSettings(const SpawnSettings&) = delete;

    ~SpawnSettings() {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

std::vector<std::string> list_words(const Command& command) {
    std::vector<std::string> words{command.program.native()};
    words.insert(words.end(), command.arguments.begin(), command.arguments.end());
    // The C runtime of a Windows program would take the quotes away.
    if (command.raw_argument) words.push_back(replace_all(*command.raw_argument, "\"", ""));
    return words;
}

} // namespace

IoResult<std::unique_ptr<Process>> start_process(const Command& command) {
    std::vector<std::string> words = list_words(command);
    std::vector<char*> pointers;
    for (std::string& word : words) {
        if (word.find('\0') != std::string::npos) return fail(make_system_error(EINVAL));
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);

    // A relative path must not be looked for in the new working folder.
    const Path program = TRY(system_files().resolve(command.program));
    const SpawnSettings settings(command.working_folder);
    pid_t id = 0;
    const int error = posix_spawn(
        &id, program.c_str(), &settings.actions, &settings.attributes, pointers.data(), environ);
    if (error != 0) return fail(make_system_error(error));
    return std::make_unique<PosixProcess>(id);
}

std::uint32_t get_current_process_id() {
    return getpid();
}

std::vector<std::string> get_command_line_arguments() {
    std::string line = system_files().read("/proc/self/cmdline").value_or("");
    if (line.empty()) return {};
    line.pop_back();

    std::vector<std::string> arguments;
    for (const std::string_view argument : split(line, {"\0", 1})) {
        if (is_valid_utf8(argument)) arguments.emplace_back(argument);
    }
    return arguments;
}

bool is_process_running_in(const Path& folder) {
    FileSystem& files = system_files();
    const auto resolved = files.resolve(folder);
    const auto entries = files.list("/proc");
    return resolved && entries && std::ranges::any_of(*entries, [&](const FolderEntry& entry) {
               if (!parse_integer<pid_t>(entry.name.native())) return false;
               const auto program = files.resolve("/proc" / entry.name / "exe");
               return program && is_within(program->parent_path(), *resolved);
           });
}

} // namespace torvyn
