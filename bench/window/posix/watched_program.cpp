/*
 * Starts a program with added environment settings, reads its standard output line by line through
 * a pipe, and ends it together with the object, which owns both the process and the reading end.
 */
#include "../watched_program.h"

#include <algorithm>
#include <array>
#include <csignal>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/result.h"

namespace torvyn::bench {

WatchedProgram::WatchedProgram(const std::vector<std::string>& settings,
                               std::vector<std::string> command) {
    command.insert(command.begin(), settings.begin(), settings.end());
    // env takes the settings, then replaces itself with the program, so the child's id stays that
    // of the program.
    command.insert(command.begin(), "env");
    // The extra element stays null, which execvp needs as the end of the list.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });

    std::array<int, 2> ends{};
    const pid_t child = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (child < 0) stop_program("cannot start a program");
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        _exit(execvp(words.front(), words.data()));
    }
    // While this copy of the writing end was open, read_line could never see the output end.
    close(ends[1]);
    id_ = static_cast<std::uint32_t>(child);
    output_ = fdopen(ends[0], "r");
}

WatchedProgram::~WatchedProgram() {
    kill(static_cast<pid_t>(id_), SIGTERM);
    waitpid(static_cast<pid_t>(id_), nullptr, 0);
    std::fclose(output_);
}

std::string WatchedProgram::read_line() {
    std::string line;
    for (int next = std::fgetc(output_); next != '\n'; next = std::fgetc(output_)) {
        if (next == EOF) stop_program("a measured program has ended early");
        line += static_cast<char>(next);
    }
    return line;
}

} // namespace torvyn::bench
