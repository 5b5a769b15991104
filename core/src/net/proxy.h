#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>

#include "base/clock.h"
#include "base/guarded.h"
#include "net/url.h"
#include "platform/network.h"

namespace torvyn {

/// A proxy's address; empty for a direct connection; none for what the environment's variables say.
using ProxyChoice = std::optional<std::string>;

/// The address of the proxy for the server; empty when it is to be reached directly.
std::string choose_proxy(const ProxySettings& settings, const HttpsUrl& url);

/// Remembers for a while which proxy leads to each server. Any thread may use it.
class ProxyFinder {
public:
    /// Returns at once. Asking the system cannot be interrupted, so that has a thread of its own.
    std::shared_future<ProxyChoice> find(const HttpsUrl& url);

private:
    struct Answer {
        std::shared_future<ProxyChoice> choice;
        Instant asked_at;
    };

    Guarded<std::map<std::string, Answer>> answers_;
};

} // namespace torvyn
