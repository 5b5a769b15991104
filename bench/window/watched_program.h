#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace torvyn::bench {

/// A started program whose output is read line by line. It ends with this object or this process.
class WatchedProgram {
public:
    /// `settings` are "NAME=value" additions to its environment.
    WatchedProgram(const std::vector<std::string>& settings, std::vector<std::string> command);
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;
    ~WatchedProgram();

    std::uint32_t id() const { return id_; }

    /// Blocks until the next line is there. Stops this program when the other has ended.
    std::string read_line();

private:
    std::uint32_t id_ = 0;
    std::FILE* output_ = nullptr;
};

} // namespace torvyn::bench
