/*
 * Accepts TLS connections and hands each to the callback given at construction. The acceptor
 * thread polls for new sockets and starts a task for each. Sockets do not block: a connection
 * repeats its OpenSSL call with short waits between, and checks the acceptor's stop token each
 * time. Destroying the listener requests that stop and joins the acceptor, which first waits for
 * all its tasks, so the callback must return once reads and writes fail.
 */
#include "studio/tls_listener.h"

#include <future>
#include <vector>

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>

#include "base/text.h"
#include "studio/signer.h"
#include "studio/socket.h"

namespace torvyn::studio {
namespace {

using namespace std::chrono_literals;

// Closing a socket does not wake its waiters on every system, so each looks up this often.
constexpr auto STOP_CHECK_INTERVAL = 10ms;

bool load_certificate(SSL_CTX* context, std::string_view name) {
    const std::string stem = to_text(development_key_path(name));
    // The certificate goes first, since OpenSSL checks the key against the one already loaded.
    return SSL_CTX_use_certificate_chain_file(context, (stem + ".pem").c_str()) == 1 &&
           SSL_CTX_use_PrivateKey_file(context, (stem + ".key").c_str(), SSL_FILETYPE_PEM) == 1;
}

/// OpenSSL reseeds its generator after some hundred connections. Under Wine that can fail, and then
/// so does every later handshake of the process.
void keep_first_random_seed() {
    // Zero turns off reseeding by the number of requests. It is set on the primary generator, from
    // which the others take their seeds.
    unsigned int never = 0;
    const OSSL_PARAM settings[] = {
        OSSL_PARAM_construct_uint(OSSL_DRBG_PARAM_RESEED_REQUESTS, &never),
        OSSL_PARAM_construct_end(),
    };
    EVP_RAND_CTX_set_params(RAND_get0_primary(nullptr), settings);
}

bool has_ended(const std::future<void>& connection) {
    return connection.wait_for(0s) == std::future_status::ready;
}

} // namespace

Connection::Connection(SSL_CTX* context, int socket, std::stop_token stop)
    : ssl_(SSL_new(context), SSL_free), stop_(std::move(stop)) {
    keep_from_child_processes(socket);
    BIO_set_tcp_ndelay(socket, 1);
    // BIO_CLOSE hands the socket over: freeing the SSL object closes it.
    BIO* const transport = BIO_new_socket(socket, BIO_CLOSE);
    SSL_set_bio(ssl_.get(), transport, transport);
    // The first read makes the handshake.
    SSL_set_accept_state(ssl_.get());
}

std::size_t Connection::read(std::span<char> buffer) {
    std::size_t count = 0;
    const auto call = [&] { return SSL_read_ex(ssl_.get(), buffer.data(), buffer.size(), &count); };
    return complete(call) ? count : 0;
}

bool Connection::write(std::string_view bytes) {
    std::size_t count = 0;
    // OpenSSL by default reports success only once all bytes are written, so the count needs no
    // check. A repeated write must pass the same bytes, which the captured view ensures.
    return complete([&] { return SSL_write_ex(ssl_.get(), bytes.data(), bytes.size(), &count); });
}

bool Connection::complete(const std::function<int()>& call) {
    while (open_ && !stop_.stop_requested()) {
        const int result = call();
        if (result == 1) return true;
        const int error = SSL_get_error(ssl_.get(), result);
        // The direction comes from the error and not from the caller, because a read may have to
        // send first, as it does during the handshake.
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
            const auto direction =
                error == SSL_ERROR_WANT_READ ? Direction::Read : Direction::Write;
            wait_for_socket(SSL_get_fd(ssl_.get()), direction, STOP_CHECK_INTERVAL);
        } else {
            // The error queue belongs to the thread, and SSL_get_error consults it, so an old
            // entry could spoil a later result. The peer's orderly close also ends up here.
            ERR_clear_error();
            hang_up();
        }
    }
    return false;
}

TlsListener::TlsListener(Serve serve)
    : serve_(std::move(serve)), context_(SSL_CTX_new(TLS_server_method()), SSL_CTX_free),
      port_(nullptr, BIO_free) {}

Result<std::uint16_t> TlsListener::listen(std::uint16_t port, std::string_view certificate) {
    keep_first_random_seed();
    if (!load_certificate(context_.get(), certificate)) {
        return fail("cannot read the development certificate");
    }
    port_.reset(BIO_new_accept(fmt::format("127.0.0.1:{}", port).c_str()));
    BIO_set_bind_mode(port_.get(), BIO_SOCK_REUSEADDR | BIO_SOCK_NONBLOCK);
    // The first call only binds the port and starts listening; it does not wait for a client.
    if (BIO_do_accept(port_.get()) != 1) {
        ERR_clear_error();
        return fail(fmt::format("cannot listen on port {}", port));
    }
    const int listening = static_cast<int>(BIO_get_fd(port_.get(), nullptr));
    keep_from_child_processes(listening);
    acceptor_ = std::jthread([this, listening](const std::stop_token& stop) {
        accept_until(stop, listening);
    });
    // For port 0 the system picks a free one, so the number is read back from the bound socket.
    return parse_integer<std::uint16_t>(BIO_get_accept_port(port_.get())).value_or(port);
}

void TlsListener::accept_until(const std::stop_token& stop, int listening) {
    std::vector<std::future<void>> connections;
    while (!stop.stop_requested()) {
        if (!wait_for_socket(listening, Direction::Read, STOP_CHECK_INTERVAL)) continue;
        const int socket = BIO_accept_ex(listening, nullptr, BIO_SOCK_NONBLOCK);
        // The client may have gone between the wait and the accept.
        if (socket < 0) continue;
        std::erase_if(connections, has_ended);
        // The future must be kept, because its destructor waits for the task: dropping it would
        // serve one connection at a time. The same wait, when the vector goes, keeps `this` valid
        // for every task.
        connections.push_back(std::async(std::launch::async, [this, socket, stop] {
            Connection connection(context_.get(), socket, stop);
            serve_(connection);
        }));
    }
}

} // namespace torvyn::studio
