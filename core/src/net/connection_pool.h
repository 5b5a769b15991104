#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "base/guarded.h"
#include "net/http_client.h"
#include "net/proxy.h"

namespace torvyn {

/// Where the system's TLS cannot serve two threads at once, keeps it for this thread until the lock
/// goes; elsewhere it holds nothing. Every call into libcurl that may open, use or close a
/// connection takes it.
std::unique_lock<std::mutex> take_tls_turn();

/// Each closes the connections that the handle keeps, in its turn.
void close_multi(CURLM* multi);
void close_easy(CURL* easy);

/// Room for one exchange at a time, and the connections that earlier ones left open: at most one
/// to each server. libcurl cannot share those between threads, so a thread borrows all of this.
struct Channel {
    std::unique_ptr<CURLM, decltype(&close_multi)> multi{nullptr, close_multi};
    std::unique_ptr<CURL, decltype(&close_easy)> easy{nullptr, close_easy};
};

/// What the copies of an `HttpClient` share. Any thread may use it.
class ConnectionPool {
public:
    explicit ConnectionPool(HttpClientOptions options);

    const HttpClientOptions& options() const { return options_; }
    ProxyFinder& proxies() { return proxies_; }

    /// The channel that was used last, or a new one with the client's settings.
    std::optional<Channel> borrow();
    void give_back(Channel channel);

private:
    std::optional<Channel> open_channel() const;

    const HttpClientOptions options_;
    ProxyFinder proxies_;
    Guarded<std::vector<Channel>> idle_;
};

/// libcurl takes its times in milliseconds, and 0 for no limit. So this is at least 1.
long to_curl_timeout(Duration time);

} // namespace torvyn
