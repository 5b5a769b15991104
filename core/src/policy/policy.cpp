/*
 * Fetches client-policy.json from a site, with a timeout of six seconds, and parses it into a
 * ClientPolicy by the field table below. A document that cannot be fetched and a text that cannot
 * be parsed both give none.
 */
#include "policy/policy.h"

#include "base/json_record.h"
#include "updater/feed.h"

namespace torvyn {
namespace {

constexpr auto CLIENT_POLICY_TIMEOUT = std::chrono::seconds(6);

} // namespace

template <>
inline constexpr auto json::layout<ClientPolicy> = json::Fields{
    json::optional("minimum", &ClientPolicy::minimum),
    json::optional("version", &ClientPolicy::version),
    json::optional("notes", &ClientPolicy::notes),
    json::optional("installers", &ClientPolicy::installers),
};

std::optional<ClientPolicy> fetch_client_policy(const HttpClient& http, std::string_view site) {
    const auto body = fetch_release_document(
        http, site, "client-policy.json", CLIENT_POLICY_TIMEOUT);
    return body ? json::from_text<ClientPolicy>(*body) : std::nullopt;
}

} // namespace torvyn
