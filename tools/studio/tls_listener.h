#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stop_token>
#include <string_view>
#include <thread>

#include <openssl/types.h>

#include "base/result.h"

namespace torvyn::studio {

/// One client's TLS connection. Whatever waits on it gives up as soon as its listener goes.
class Connection {
public:
    Connection(SSL_CTX* context, int socket, std::stop_token stop);

    /// The count of bytes read; 0 when the connection is over.
    std::size_t read(std::span<char> buffer);
    bool write(std::string_view bytes);
    /// Nothing more is read or written.
    void hang_up() { open_ = false; }

private:
    /// Repeats a call of OpenSSL for as long as it only wants the socket to be ready.
    bool complete(const std::function<int()>& call);

    std::unique_ptr<SSL, void (*)(SSL*)> ssl_;
    std::stop_token stop_;
    bool open_ = true;
};

/// Listens on loopback and serves every connection on a thread of its own.
class TlsListener {
public:
    using Serve = std::function<void(Connection&)>;

    explicit TlsListener(Serve serve);

    /// Gives the port. `certificate` names a pair of files among the development keys.
    Result<std::uint16_t> listen(std::uint16_t port, std::string_view certificate);

private:
    void accept_until(const std::stop_token& stop, int listening);

    Serve serve_;
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context_;
    std::unique_ptr<BIO, int (*)(BIO*)> port_;
    std::jthread acceptor_;
};

} // namespace torvyn::studio
