#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/http_client.h"

namespace torvyn {

/// What the account service demands of launchers.
struct ClientPolicy {
    /// The lowest launcher version that it accepts.
    std::optional<std::string> minimum;
    std::optional<std::string> version;
    std::vector<std::string> notes;
    std::map<std::string, std::string> installers;
};

/// None on every failure. `site` is the https root of the account service's host.
std::optional<ClientPolicy> fetch_client_policy(const HttpClient& http, std::string_view site);

} // namespace torvyn
