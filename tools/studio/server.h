#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "studio/fault.h"
#include "studio/request.h"
#include "studio/store.h"

namespace torvyn::studio {

enum class Certificate { Trusted, Untrusted, WrongHost };

struct ServerOptions {
    /// 0 for any free one.
    std::uint16_t port = 0;
    Certificate certificate = Certificate::Trusted;
    /// Bytes per second for all replies together; 0 for no limit.
    std::uint64_t rate_limit = 0;
    /// Runs on the connection's thread before each request is answered.
    std::function<void(const Request&)> on_request;
};

/// What a handover value was issued for.
struct Handover {
    std::string value;
    std::string game;
    std::string build;
};

/// The studio's servers on one loopback port:
///
///     POST /api/v1/...                  the account service
///     GET  /objects/<grant>/<sha256>    the objects of releases, with Range
///     GET  /dispatches/feed.xml         the news
///     GET  /torvyn-client/...           the update feed, the client policy and launcher builds
///
/// Where a function takes a `path_part`, it concerns the requests whose path contains that text:
/// "login", "/objects/" or a digest. Any thread may call any function but `start` and `stop`.
class Server {
public:
    explicit Server(Store store, ServerOptions options = {});
    ~Server();

    /// Fails when the port is taken. After a `stop` it listens on the same port again.
    Result<void> start();
    /// Closes every connection at once, stalled ones too.
    void stop();

    /// "https://localhost:PORT/", followed by the address.
    std::string url(std::string_view address = "") const;
    const Store& store() const;

    /// The token of a new session of the demo account.
    std::string open_session();
    bool has_session(std::string_view token) const;
    void revoke_sessions();
    std::vector<Handover> handovers() const;
    /// The account service answers 426 to every launcher older than this.
    void require_launcher(std::string minimum);
    /// The object addresses of all manifests handed out so far answer 403 from now on.
    void expire_grants();

    /// Of several faults that fit a request, the oldest that is not used up strikes.
    void add_fault(std::string path_part, Fault fault, FaultScope scope = {});
    void clear_faults();
    /// Blocks until so many requests are stalled at once. False when a minute passes first.
    [[nodiscard]] bool wait_for_stalls(std::size_t count = 1) const;
    /// Lets the requests go on that a stalling fault has struck so far.
    void release_stalls();

    /// In the order of their arrival.
    std::vector<Request> requests(std::string_view path_part = "") const;
    /// Blocks until so many have arrived. False when a minute passes first.
    [[nodiscard]] bool wait_for_requests(std::string_view path_part, std::size_t count = 1) const;
    void clear_requests();
    /// Every connection accepted so far, also those that never got through the handshake.
    std::size_t connection_count() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace torvyn::studio
