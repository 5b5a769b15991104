#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvyn {

/// Two lists in Windows' form, with semicolons or blanks between their entries.
struct ProxySettings {
    /// Each is "host:port" for every scheme, or "scheme=host:port" for one.
    std::string servers;
    /// Hosts to reach directly: patterns with '*', or "<local>" for every name without a dot.
    std::string bypass;
};

/// The user's settings for this address; none leaves the choice to the environment's variables.
/// It can take seconds, because it may look for a configuration script and run it.
std::optional<ProxySettings> find_proxy_settings(std::string_view url);

/// False where two threads may not use the system's TLS at once. Wine's Schannel keeps the handles
/// of all the TLS connections of a process in one table without a lock: two threads that open or
/// close one at the same moment can break it, and from then on the process's handshakes fail with
/// "SEC_E_INTERNAL_ERROR".
bool can_threads_share_tls();

/// Whether the system's authorities vouch for the server of a finished handshake under that name.
/// `tls_session` is the TLS library's own handle, as libcurl hands it out.
bool is_server_trusted(void* tls_session, std::string_view host);

} // namespace torvyn
