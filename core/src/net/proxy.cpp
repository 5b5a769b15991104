#include "net/proxy.h"

#include <algorithm>
#include <thread>

#include "base/text.h"

namespace torvyn {
namespace {

constexpr auto ANSWER_LIFETIME = std::chrono::minutes(2);
constexpr std::string_view LIST_SEPARATORS = "; \t\r\n";

/// '*' in the pattern stands for any run of characters.
bool matches_pattern(std::string_view text, std::string_view pattern) {
    const auto pieces = split(pattern, "*");
    if (pieces.size() == 1) return text == pattern;
    if (!text.starts_with(pieces.front())) return false;
    text.remove_prefix(pieces.front().size());
    for (std::size_t index = 1; index + 1 < pieces.size(); ++index) {
        const std::size_t found = text.find(pieces[index]);
        if (found == std::string_view::npos) return false;
        text.remove_prefix(found + pieces[index].size());
    }
    return text.ends_with(pieces.back());
}

bool is_bypassed(std::string_view bypass, const HttpsUrl& url) {
    constexpr std::string_view scheme = "https://";
    const std::string patterns = to_ascii_lower(bypass);
    return std::ranges::any_of(split(patterns, LIST_SEPARATORS), [&](std::string_view pattern) {
        if (pattern == "<local>") return url.host.find_first_of(".:") == std::string::npos;
        if (pattern.starts_with(scheme)) pattern.remove_prefix(scheme.size());
        return matches_pattern(url.host, pattern) ||
               matches_pattern(url.host + ':' + url.port, pattern);
    });
}

/// The first server that is listed for the scheme, or without any when `scheme` is empty.
std::optional<std::string> find_server(std::string_view servers, std::string_view scheme) {
    for (const std::string_view entry : split(servers, LIST_SEPARATORS)) {
        const auto sides = split(entry, "=");
        const std::string_view listed_for = sides.size() > 1 ? sides.front() : "";
        if (!sides.back().empty() && equals_ignoring_ascii_case(listed_for, scheme)) {
            return std::string(sides.back());
        }
    }
    return std::nullopt;
}

/// Windows speaks plain HTTP to a proxy, on port 80 unless another is named.
std::string to_http_proxy(std::string_view server) {
    const std::size_t scheme_end = server.find("://");
    if (scheme_end != std::string_view::npos) server.remove_prefix(scheme_end + 3);
    const bool has_port = contains(server, ":") && !server.ends_with(']');
    return "http://" + std::string(server) + (has_port ? "" : ":80");
}

bool is_loopback(const HttpsUrl& url) {
    return url.host == "localhost" || url.host == "127.0.0.1" || url.host == "[::1]";
}

ProxyChoice ask_system(const HttpsUrl& url) {
    if (is_loopback(url)) return "";
    const auto settings = find_proxy_settings(url.origin());
    return settings ? ProxyChoice(choose_proxy(*settings, url)) : std::nullopt;
}

std::shared_future<ProxyChoice> start_asking_system(const HttpsUrl& url) {
    std::packaged_task<ProxyChoice()> task([url] { return ask_system(url); });
    auto choice = task.get_future().share();
    std::thread(std::move(task)).detach();
    return choice;
}

} // namespace

std::string choose_proxy(const ProxySettings& settings, const HttpsUrl& url) {
    if (is_bypassed(settings.bypass, url)) return {};
    if (const auto server = find_server(settings.servers, "https")) return to_http_proxy(*server);
    if (const auto server = find_server(settings.servers, "")) return to_http_proxy(*server);
    if (const auto server = find_server(settings.servers, "socks")) return "socks4://" + *server;
    return {};
}

std::shared_future<ProxyChoice> ProxyFinder::find(const HttpsUrl& url) {
    return answers_.update([&](auto& answers) {
        Answer& answer = answers[url.origin()];
        const Instant now = Clock::now();
        if (!answer.choice.valid() || now - answer.asked_at > ANSWER_LIFETIME) {
            answer = {.choice = start_asking_system(url), .asked_at = now};
        }
        return answer.choice;
    });
}

} // namespace torvyn
