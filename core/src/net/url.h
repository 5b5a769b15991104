#pragma once

#include <optional>
#include <string>

namespace torvyn {

/// A well-formed https address.
struct HttpsUrl {
    std::string text;
    /// In lower case.
    std::string host;
    std::string port;

    /// "https://host:port/": equal for two addresses exactly when they name one server.
    std::string origin() const { return "https://" + host + ':' + port + '/'; }
};

std::optional<HttpsUrl> parse_https_url(const std::string& text);

/// Where a `Location` header, whole or relative, leads from `base`; none unless that is https.
std::optional<HttpsUrl> resolve_https_url(const HttpsUrl& base, const std::string& location);

} // namespace torvyn
