#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace torvyn::studio {

using Headers = std::map<std::string, std::string>;

/// What to do wrong in answering a request. Members combine; positions count within the body.
struct Fault {
    /// With either of these the request is not carried out: the answer is this status (200 when
    /// only the body is given) and this body.
    std::optional<int> status;
    std::optional<std::string> body;
    Headers headers;

    /// Closes the connection in place of an answer.
    bool hang_up = false;
    /// Sends nothing, not even the status, until `Server::release_stalls`.
    bool stall = false;
    /// Sends this many bytes, and the rest after `Server::release_stalls`.
    std::optional<std::uint64_t> stall_after;
    /// Announces the whole body but closes the connection after this many bytes.
    std::optional<std::uint64_t> cut_after;
    /// Inverts the byte at this position.
    std::optional<std::uint64_t> corrupt_at;
    /// Announces and sends this many blanks after the body. They are never held in memory.
    std::uint64_t overrun = 0;
    /// Answers a Range request with status 200 and the whole object.
    bool ignore_range = false;
    /// Sends the body in chunked encoding, without a Content-Length.
    bool hide_length = false;
};

inline Fault redirect_to(std::string url, int status = 307) {
    return {.status = status, .headers = {{"Location", std::move(url)}}};
}

/// Which of the requests for a path a fault strikes.
struct FaultScope {
    std::size_t times = std::numeric_limits<std::size_t>::max();
    /// So many pass unharmed first.
    std::size_t after = 0;
    /// Only requests with this Range header, such as "bytes=0-1048575".
    std::optional<std::string> range;
};

} // namespace torvyn::studio
