#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/http_client.h"

namespace torvyn {

/// One downloadable build of the launcher.
struct PlatformArtifact {
    std::string url;
    /// In either letter case.
    std::string sha256;
    /// Base64 of the Ed25519 signature over the lower-case digest text.
    std::string signature;
    std::optional<std::uint64_t> size;
};

struct AvailableUpdate {
    PlatformArtifact artifact;
    std::string version;
    std::vector<std::string> notes;
};

struct UpdateCheck {
    enum Outcome {
        UpToDate,
        Available,
        /// A newer version exists, but no build of it for this platform.
        Unavailable,
        Failed,
    };

    Outcome outcome = Failed;
    /// Present exactly when the outcome is `Available`.
    std::optional<AvailableUpdate> update;
};

/// A feed's version becomes part of a file name, so nothing but three numbers may pass.
bool is_three_numbers(std::string_view version);

UpdateCheck evaluate_update_feed(std::string_view body, std::string_view current_version);

/// `site` is the https root of the account service's host.
UpdateCheck fetch_update_feed(const HttpClient& http, std::string_view site,
                              std::string_view current_version);

/// `fetch_update_feed` for the running version.
UpdateCheck check_client_update(const HttpClient& http, std::string_view site);

/// The fresh body of one of the documents in which the site describes the launcher's releases.
std::optional<std::string>
fetch_release_document(const HttpClient& http, std::string_view site, std::string_view name,
                       std::chrono::seconds timeout);

} // namespace torvyn
