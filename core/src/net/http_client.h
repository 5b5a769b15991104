#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/build_settings.h"
#include "base/clock.h"
#include "base/result.h"
#include "base/units.h"

namespace torvyn {

class ConnectionPool;
class Exchange;

constexpr std::uint64_t MAX_WHOLE_BODY_BYTES = 256 * MIB;
constexpr std::uint64_t MAX_BODY_PIECE_BYTES = 64 * KIB;

enum class HttpError {
    /// The request could not be sent, or no status came back in time.
    NoReply,
    /// The status came, but the body broke off, ran out of time or is too large to hold.
    BrokenBody,
    /// The request's `should_abort` said so.
    Aborted,
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    /// Anything but https is refused before a byte is sent.
    std::string url;
    std::vector<HttpHeader> headers;
    /// Goes to the scheme, host and port of `url` only, wherever a redirect leads.
    std::optional<std::string> bearer_token;
    /// With a body the request is a POST, without one a GET. It may hold a password, so like the
    /// token it follows no redirect to another server.
    std::optional<std::string> body;
    /// For the whole exchange, from connecting to the last byte of the reply.
    Duration timeout = std::chrono::seconds(30);
    /// When set, stands in for `timeout`: the longest the exchange may go without a byte of the
    /// head or body, however long it takes in all. Connecting keeps the client's `connect_timeout`.
    std::optional<Duration> idle_limit;
    /// Asked on the calling thread before each piece, and ten times a second during every wait.
    std::function<bool()> should_abort;
};

/// A reply whose head has arrived. The body arrives only as fast as it is read, and dropping the
/// response stops it. One thread at a time may use it.
class HttpResponse {
public:
    explicit HttpResponse(std::unique_ptr<Exchange> exchange);
    HttpResponse(HttpResponse&& other) noexcept;
    HttpResponse& operator=(HttpResponse&& other) noexcept;
    ~HttpResponse();

    std::uint16_t status() const;
    /// True for a status from 200 to 299.
    bool is_success() const;
    /// True for a status from 400 to 599.
    bool is_error() const;
    std::optional<std::uint64_t> content_length() const;

    /// Waits for the next piece of the body, which is valid until the next call. It has at most
    /// `MAX_BODY_PIECE_BYTES`, and is empty only at the end of a complete body.
    Result<std::string_view, HttpError> read_piece();

    /// The rest of the body. One of more than `limit` bytes counts as broken.
    Result<std::string, HttpError> read_body(std::uint64_t limit = MAX_WHOLE_BODY_BYTES);

private:
    std::unique_ptr<Exchange> exchange_;
};

struct HttpClientOptions {
    std::string user_agent;
    /// Sent with every request.
    std::vector<HttpHeader> headers;
    Duration connect_timeout = std::chrono::seconds(15);
    std::size_t max_idle_connections = 12;
    /// The PEM certificate of the one authority to trust. Empty for the system's authorities.
    std::string authority{DEVELOPMENT_AUTHORITY};
};

/// An HTTPS client that any number of threads may use at once. Copies share their connections.
class HttpClient {
public:
    explicit HttpClient(HttpClientOptions options = {});

    /// Blocks until the head of the reply has arrived, whatever its status. Redirects to https
    /// addresses are followed.
    Result<HttpResponse, HttpError> send(HttpRequest request) const;

private:
    std::shared_ptr<ConnectionPool> pool_;
};

/// False for a text that could end its header line and begin another.
bool is_valid_header_value(std::string_view value);

} // namespace torvyn
