#pragma once

#include <memory>
#include <vector>

#include <curl/curl.h>

#include "base/guarded.h"
#include "net/http_client.h"
#include "net/proxy.h"

namespace torvyn {

/// Room for one exchange at a time, and the connections that earlier ones left open: at most one
/// to each server. libcurl cannot share those between threads, so a thread borrows all of this.
struct Channel {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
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
