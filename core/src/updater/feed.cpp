/*
 * Asks the site for its release feed and decides whether a newer build exists for this platform. A
 * fetched body is repaired to valid UTF-8, parsed, and judged against the running version. Trouble
 * with the network, the text or the version ends as Failed, so callers have one outcome to handle
 * for all of these.
 */
#include "updater/feed.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/json_record.h"
#include "base/text.h"
#include "base/utf8.h"
#include "base/version.h"

namespace torvyn {
namespace {

constexpr auto UPDATE_FEED_TIMEOUT = std::chrono::seconds(12);

struct UpdateFeed {
    std::string version;
    std::vector<std::string> notes;
    std::map<std::string, PlatformArtifact, std::less<>> platforms;
};

} // namespace

// The size serves progress alone, so a feed may leave it out; the other three are needed to fetch
// and prove a build.
template <>
inline constexpr auto json::layout<PlatformArtifact> = json::Fields{
    json::required("url", &PlatformArtifact::url),
    json::required("sha256", &PlatformArtifact::sha256),
    json::required("signature", &PlatformArtifact::signature),
    json::optional("size", &PlatformArtifact::size),
};

template <>
inline constexpr auto json::layout<UpdateFeed> = json::Fields{
    json::required("version", &UpdateFeed::version),
    json::optional("notes", &UpdateFeed::notes),
    json::optional("platforms", &UpdateFeed::platforms),
};

// Gives true for "1.2.0" and false for "1.2" or "1.2.0-beta".
bool is_three_numbers(std::string_view version) {
    const auto pieces = split(version, ".");
    return pieces.size() == 3 && std::ranges::all_of(pieces, [](std::string_view piece) {
               return parse_integer<std::uint64_t>(piece).has_value();
           });
}

UpdateCheck evaluate_update_feed(std::string_view body, std::string_view current_version) {
    const auto feed = json::from_text<UpdateFeed>(body);
    if (!feed || !is_three_numbers(feed->version)) return {UpdateCheck::Failed};
    // An older feed counts as up to date as well: a launcher at 4.2.0 is not taken back to 4.1.9.
    if (!is_version_older(current_version, feed->version)) return {UpdateCheck::UpToDate};

    // Looked up only once the version is known to be newer, so a platform without a build still
    // gets UpToDate when there is nothing new.
    const auto build = feed->platforms.find(PLATFORM_ID);
    if (build == feed->platforms.end()) return {UpdateCheck::Unavailable};
    const PlatformArtifact& artifact = build->second;
    if (!artifact.url.starts_with("https://")) return {UpdateCheck::Failed};

    return {UpdateCheck::Available, AvailableUpdate{artifact, feed->version, feed->notes}};
}

UpdateCheck fetch_update_feed(const HttpClient& http, std::string_view site,
                              std::string_view current_version) {
    const auto body = fetch_release_document(http, site, "latest.json", UPDATE_FEED_TIMEOUT);
    if (!body) return {UpdateCheck::Failed};
    return evaluate_update_feed(repair_utf8(*body), current_version);
}

UpdateCheck check_client_update(const HttpClient& http, std::string_view site) {
    return fetch_update_feed(http, site, CLIENT_VERSION);
}

std::optional<std::string>
fetch_release_document(const HttpClient& http, std::string_view site, std::string_view name,
                       std::chrono::seconds timeout) {
    // Nothing is put between the two parts, so `site` must end in a slash.
    auto response = http.send({
        .url = fmt::format("{}torvyn-client/{}", site, name),
        .headers = {{"Cache-Control", "no-cache"}},
        .timeout = timeout,
    });
    if (!response || response->is_error()) return std::nullopt;
    auto body = response->read_body();
    if (!body) return std::nullopt;
    return std::move(*body);
}

} // namespace torvyn
