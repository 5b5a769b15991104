/*
 * Prints figures as aligned lines and remembers whether one has missed its target. Figures with a
 * target go through judge, which sets the flag behind the exit code, while a note cannot fail a
 * run. An exception gives exit code 2, which keeps a broken run apart from a missed target.
 */
#include "harness/report.h"

#include <cstdio>
#include <exception>

#include <fmt/format.h>

namespace torvyn::bench {
namespace {

std::string format_figure(std::string_view what, double figure, std::string_view unit) {
    return fmt::format("  {:<52}{:>10.2f} {}", what, figure, unit);
}

void print_line(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

} // namespace

// A figure equal to its target meets it, and a NaN misses here as well as in at_least.
void Report::at_most(std::string_view what, double figure, double target, std::string_view unit) {
    judge(format_figure(what, figure, unit), fmt::format("at most {:g}", target), figure <= target);
}

void Report::at_least(std::string_view what, double figure, double target, std::string_view unit) {
    judge(
        format_figure(what, figure, unit), fmt::format("at least {:g}", target), figure >= target);
}

void Report::note(std::string_view what, double figure, std::string_view unit) {
    print_line(format_figure(what, figure, unit));
}

int run_measurements(int (*measure)()) {
    try {
        return measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "stopped: {}\n", error.what());
        return 2;
    }
}

void Report::judge(std::string_view figure, std::string_view target, bool met) {
    print_line(fmt::format("{:<75}{:<18}{}", figure, target, met ? "ok" : "MISSED"));
    if (!met) missed_ = true;
}

} // namespace torvyn::bench
