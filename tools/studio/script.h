#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "studio/reply.h"

namespace torvyn::studio {

/// What tests see of a server and make it do wrong: its requests, faults and stalls.
/// Any thread may call any function.
class Script {
public:
    using Serve = std::function<Reply(const Request&)>;

    /// Records the request and gives what `serve` answers, harmed by the fault that is due.
    std::optional<Reply> answer(Request request, const Serve& serve);

    void add_fault(std::string path_part, Fault fault, FaultScope scope);
    void clear_faults();
    bool wait_for_stalls(std::size_t count) const;
    void release_stalls();
    /// While this is set, whatever is stalled or about to be is dropped.
    void set_stopping(bool stopping);

    std::vector<Request> requests(std::string_view path_part) const;
    bool wait_for_requests(std::string_view path_part, std::size_t count) const;
    void clear_requests();

private:
    struct Rule {
        std::string path_part;
        Fault fault;
        FaultScope scope;
    };

    /// A fault that has struck, and the number of releases before it did.
    struct Strike {
        Fault fault;
        std::size_t releases = 0;
    };

    std::optional<Strike> record(const Request& request);
    Reply harm(Reply reply, const Strike& strike);
    /// False when the server stops instead of releasing it.
    bool stall(const Strike& strike);

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Request> requests_;
    std::vector<Rule> rules_;
    std::size_t stalled_ = 0;
    std::size_t releases_ = 0;
    bool stopping_ = false;
};

} // namespace torvyn::studio
