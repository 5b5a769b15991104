/*
 * Tells what a process has used, either while it runs, from its processor clock and /proc, or
 * after a forked copy has ended, from wait4. Both ways give seconds and MiB, and a figure that
 * cannot be had stops the program instead of passing as zero.
 */
#include "harness/measure.h"

#include <cstdlib>
#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/result.h"

namespace torvyn::bench {
namespace {

constexpr double KIB_PER_MIB = 1024;

double to_seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

double read_cpu_seconds(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        stop_program("the measured process is gone");
    }
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double read_peak_mib(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kib = 0;
    for (std::string word; status >> word;) {
        // The word after "VmHWM:" is a number of KiB, so 2048 becomes 2 MiB.
        if (word == "VmHWM:" && status >> kib) return kib / KIB_PER_MIB;
    }
    stop_program("the measured process is gone");
}

} // namespace

Usage read_usage(std::uint32_t process_id) {
    const auto process = static_cast<pid_t>(process_id);
    return {.cpu_seconds = read_cpu_seconds(process), .peak_mib = read_peak_mib(process)};
}

Usage measure_in_child(const std::function<bool()>& work) {
    const pid_t child = fork();
    // The child leaves without exit handlers or flushing, so output that was buffered before the
    // fork is not written twice.
    if (child == 0) std::_Exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);

    int status = 0;
    rusage usage{};
    // A status other than 0 covers both a failing exit code and a death by signal.
    if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
        stop_program("the measured work failed");
    }
    return {.cpu_seconds = to_seconds(usage.ru_utime) + to_seconds(usage.ru_stime),
            .peak_mib = static_cast<double>(usage.ru_maxrss) / KIB_PER_MIB};
}

} // namespace torvyn::bench
