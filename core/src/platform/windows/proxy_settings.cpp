/*
 * Finds the proxy that the current user's Windows settings give for a URL. find_proxy_settings
 * reads those settings, then tries up to three sources in turn and stops at the first that gives
 * an answer. Both script helpers only fill in the options; run_script opens a session, runs the
 * script through WinHTTP and converts the result.
 */
#include "platform/network.h"

#include <windows.h>

#include <winhttp.h>

#include "platform/windows/system.h"

namespace torvyn {
namespace {

constexpr int SCRIPT_TIMEOUT_MS = 2000;

/// Frees a text that WinHTTP allocated, and gives it as UTF-8.
std::string take_text(wchar_t* text) {
    const auto owned = own(text, GlobalFree);
    // The text is converted before owned frees it on return; null gives an empty string.
    return text == nullptr ? std::string() : from_wide(text);
}

/// What the configuration script says; none when there is no script to be found or run.
std::optional<ProxySettings> run_script(std::string_view url, WINHTTP_AUTOPROXY_OPTIONS options) {
    const auto session = own(
        WinHttpOpen(nullptr, WINHTTP_ACCESS_TYPE_NO_PROXY, nullptr, nullptr, 0),
        WinHttpCloseHandle);
    if (!session) return std::nullopt;
    // The four limits cover resolving, connecting, sending and receiving separately, so a slow
    // script can take longer than 2000 ms in all.
    WinHttpSetTimeouts(
        session.get(), SCRIPT_TIMEOUT_MS, SCRIPT_TIMEOUT_MS, SCRIPT_TIMEOUT_MS, SCRIPT_TIMEOUT_MS);

    WINHTTP_PROXY_INFO found{};
    if (!WinHttpGetProxyForUrl(session.get(), to_wide(url).c_str(), &options, &found)) {
        return std::nullopt;
    }
    // A script may answer that no proxy is needed. Both texts are then empty, yet the result still
    // counts as found and ends the search.
    return ProxySettings{take_text(found.lpszProxy), take_text(found.lpszProxyBypass)};
}

std::optional<ProxySettings> run_named_script(std::string_view url, std::string_view script_url) {
    // The options hold only a pointer to this text, so it must stay alive until run_script
    // returns.
    const std::wstring address = to_wide(script_url);
    return run_script(
        url, {.dwFlags = WINHTTP_AUTOPROXY_CONFIG_URL, .lpszAutoConfigUrl = address.c_str()});
}

std::optional<ProxySettings> run_detected_script(std::string_view url) {
    constexpr DWORD methods = WINHTTP_AUTO_DETECT_TYPE_DHCP | WINHTTP_AUTO_DETECT_TYPE_DNS_A;
    return run_script(
        url, {.dwFlags = WINHTTP_AUTOPROXY_AUTO_DETECT, .dwAutoDetectFlags = methods});
}

} // namespace

std::optional<ProxySettings> find_proxy_settings(std::string_view url) {
    WINHTTP_CURRENT_USER_IE_PROXY_CONFIG user{};
    if (!WinHttpGetIEProxyConfigForCurrentUser(&user)) return std::nullopt;
    // All three texts are taken before a source is chosen, so that they are freed whichever one is
    // used.
    const std::string script_url = take_text(user.lpszAutoConfigUrl);
    ProxySettings manual{take_text(user.lpszProxy), take_text(user.lpszProxyBypass)};

    // Windows' own order: a detected script, a named script, the manual settings.
    std::optional<ProxySettings> settings;
    if (user.fAutoDetect) settings = run_detected_script(url);
    if (!settings && !script_url.empty()) settings = run_named_script(url, script_url);
    if (!settings && !manual.servers.empty()) settings = std::move(manual);
    return settings;
}

} // namespace torvyn
