/*
 * Ties the listener, the scripted faults, the account service and the site together behind one
 * object. Each connection runs `Parts::serve`, which passes every request to the script; unless a
 * fault answers instead, the script calls `route`, which picks the service and slows the reply
 * down. `start` and `stop` replace only the listener, so the store, faults, recorded requests and
 * port carry over a restart. The remaining functions hand their work to the part concerned.
 */
#include "studio/server.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/guarded.h"
#include "studio/account_service.h"
#include "studio/http.h"
#include "studio/script.h"
#include "studio/sessions.h"

namespace torvyn::studio {
namespace {

std::string_view name_certificate(Certificate certificate) {
    if (certificate == Certificate::Trusted) return "trusted";
    return certificate == Certificate::Untrusted ? "untrusted" : "wrong-host";
}

/// One line of limited speed that all replies share.
class Throttle {
public:
    explicit Throttle(std::uint64_t bytes_per_second) : bytes_per_second_(bytes_per_second) {}

    /// A body trickles in pieces at most an eighth of a second apart, as on a slow line.
    Reply slow_down(Reply reply) {
        if (bytes_per_second_ == 0) return reply;
        reply.write_body = [this, write_body = std::move(reply.write_body)](const Send& send) {
            return write_body([&](std::string_view piece) {
                // At least one byte per step, or a rate below 8 would give empty parts and a loop
                // without end. At 1000 bytes per second a part has 125 bytes.
                const std::size_t most = std::max<std::uint64_t>(bytes_per_second_ / 8, 1);
                for (; !piece.empty(); piece.remove_prefix(std::min(most, piece.size()))) {
                    const std::string_view part = piece.substr(0, most);
                    // Sleeps before sending and after the booking is made, so other replies can
                    // book their turn meanwhile.
                    std::this_thread::sleep_until(book(part.size()));
                    if (!send(part)) return false;
                }
                return true;
            });
        };
        return reply;
    }

private:
    /// When so many more bytes will have passed.
    Instant book(std::size_t bytes) {
        // Converts to the clock's fine unit before dividing, so that fractions of a second
        // survive: 125 bytes at 1000 per second take 125 ms.
        const Duration needed = Duration(std::chrono::seconds(bytes)) / bytes_per_second_;
        return busy_until_.update([&](Instant& until) {
            // Bookings queue up behind each other: two such parts booked together on an idle line
            // are due after 125 and 250 ms. Starting no earlier than now keeps idle time from
            // being saved up for a burst.
            return until = std::max(until, Clock::now()) + needed;
        });
    }

    std::uint64_t bytes_per_second_;
    Guarded<Instant> busy_until_;
};

} // namespace

// The order of the members matters: `accounts` needs `site`, and `throttle` reads the options, so
// those come first. The listener comes last and is destroyed first, before the parts its
// connections use.
struct Server::Parts {
    Parts(Store store, ServerOptions given) : options(std::move(given)), site(std::move(store)) {}

    Reply route(const Request& request) {
        // Only the method decides: POST goes to the account service and everything else to the
        // site.
        if (request.method == "POST") return throttle.slow_down(accounts.answer(request));
        return throttle.slow_down(site.answer(request));
    }

    void serve(Connection& connection) {
        ++connection_count;
        serve_http(connection, [this](Request request) {
            // Runs before the script records the request, and also for requests that a fault will
            // drop.
            if (options.on_request) options.on_request(request);
            return script.answer(std::move(request), std::bind_front(&Parts::route, this));
        });
    }

    ServerOptions options;
    Site site;
    AccountService accounts{site};
    Throttle throttle{options.rate_limit};
    Script script;
    std::atomic<std::size_t> connection_count = 0;
    std::optional<TlsListener> listener;
};

Server::Server(Store store, ServerOptions options)
    : parts_(std::make_unique<Parts>(std::move(store), std::move(options))) {}

Server::~Server() {
    stop();
}

Result<void> Server::start() {
    stop();
    // Undoes what `stop` has set; otherwise every stalling fault would drop its request at once.
    parts_->script.set_stopping(false);
    ServerOptions& options = parts_->options;
    parts_->listener.emplace(std::bind_front(&Parts::serve, parts_.get()));
    // Keeps the port actually in use, so that 0 becomes a real number for `url` and a later start
    // asks for the same one.
    options.port = TRY(
        parts_->listener->listen(options.port, name_certificate(options.certificate)));
    return {};
}

void Server::stop() {
    // Wakes the stalled connections before the listener goes, as their wait has no time limit of
    // its own. Without a listener the reset does nothing, so stopping twice or before the first
    // start is allowed.
    parts_->script.set_stopping(true);
    parts_->listener.reset();
}

std::string Server::url(std::string_view address) const {
    // With port 0 in the options, the address is usable only after a successful `start`.
    return fmt::format("https://localhost:{}/{}", parts_->options.port, address);
}

const Store& Server::store() const {
    return parts_->site.store();
}

std::string Server::open_session() {
    // Sessions are kept through the store and not in this object, so the functions below pass it
    // along too.
    return studio::open_session(store());
}

bool Server::has_session(std::string_view token) const {
    return studio::has_session(store(), token);
}

void Server::revoke_sessions() {
    close_all_sessions(store());
}

std::vector<Handover> Server::handovers() const {
    return parts_->accounts.handovers();
}

void Server::require_launcher(std::string minimum) {
    parts_->accounts.require_launcher(std::move(minimum));
}

void Server::expire_grants() {
    parts_->site.expire_grants();
}

void Server::add_fault(std::string path_part, Fault fault, FaultScope scope) {
    parts_->script.add_fault(std::move(path_part), std::move(fault), std::move(scope));
}

void Server::clear_faults() {
    parts_->script.clear_faults();
}

bool Server::wait_for_stalls(std::size_t count) const {
    return parts_->script.wait_for_stalls(count);
}

void Server::release_stalls() {
    parts_->script.release_stalls();
}

std::vector<Request> Server::requests(std::string_view path_part) const {
    return parts_->script.requests(path_part);
}

bool Server::wait_for_requests(std::string_view path_part, std::size_t count) const {
    return parts_->script.wait_for_requests(path_part, count);
}

void Server::clear_requests() {
    parts_->script.clear_requests();
}

std::size_t Server::connection_count() const {
    // The counter is atomic because connections raise it on their own threads; it is never reset,
    // not even by a restart.
    return parts_->connection_count;
}

} // namespace torvyn::studio
