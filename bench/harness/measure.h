#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/clock.h"

namespace torvyn::bench {

/// What a process has cost since it started.
struct Usage {
    /// Of all its threads, in user and in system code.
    double cpu_seconds = 0;
    /// The most resident memory that it ever had.
    double peak_mib = 0;
};

/// Of a running process, this one or another. Stops the program when there is no such process.
Usage read_usage(std::uint32_t process_id);

/// Runs `work` in a copy of this process, which must have no other threads yet. The copy's memory
/// starts at what this process holds now. Stops the program when `work` gives false.
Usage measure_in_child(const std::function<bool()>& work);

/// The seconds that pass while `work` runs.
template <typename Work>
double measure_seconds(Work&& work) {
    const Instant start = Clock::now();
    std::forward<Work>(work)();
    return seconds_between(start, Clock::now());
}

/// The figure below which that share, from 0 to 1, of the figures lie. There must be some.
inline double percentile(std::vector<double> figures, double share) {
    std::ranges::sort(figures);
    const auto rank = static_cast<std::size_t>(share * static_cast<double>(figures.size()));
    return figures[std::min(rank, figures.size() - 1)];
}

} // namespace torvyn::bench
