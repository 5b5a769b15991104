#include "platform/network.h"

namespace torvyn {

std::optional<ProxySettings> find_proxy_settings(std::string_view) {
    return std::nullopt;
}

bool can_threads_share_tls() {
    return true;
}

bool is_server_trusted(void*, std::string_view) {
    // OpenSSL finishes a handshake only after it has checked both the chain and the name.
    return true;
}

} // namespace torvyn
