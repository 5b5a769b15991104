/*
 * Sets up libcurl handles for HTTPS and keeps the idle ones for reuse. `borrow` moves a channel
 * out to the caller and `give_back` moves it in again, so the list is locked only for the move and
 * not during an exchange. Closing a handle goes through `take_tls_turn`, whose mutex is shared by
 * the whole process and not just by one pool.
 */
#include "net/connection_pool.h"

#include <algorithm>
#include <climits>

#include "platform/network.h"

namespace torvyn {
namespace {

constexpr long RECEIVE_BUFFER_BYTES = 256 * KIB;
constexpr long MAX_SERVERS_PER_CHANNEL = 4;

// `curl_easy_setopt` is variadic and converts nothing, so a number must already have the type that
// libcurl reads: hence `1L` and `long{...}`.
template <typename Value>
bool set(CURL* easy, CURLoption option, Value value) {
    return curl_easy_setopt(easy, option, value) == CURLE_OK;
}

// These options stay on the handle through all its exchanges. `Exchange` sets those that differ
// from one request to the next.
bool set_transport(CURL* easy, const HttpClientOptions& options) {
    return set(easy, CURLOPT_PROTOCOLS_STR, "https") &&
           set(easy, CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}) &&
           set(easy, CURLOPT_USERAGENT, options.user_agent.c_str()) &&
           set(easy, CURLOPT_CONNECTTIMEOUT_MS, to_curl_timeout(options.connect_timeout)) &&
           set(easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES) &&
           set(easy, CURLOPT_TCP_KEEPALIVE, 1L) && set(easy, CURLOPT_NOSIGNAL, 1L) &&
           set(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L) &&
           // Without this, ending an exchange waits for a name look-up that is under way.
           set(easy, CURLOPT_QUICK_EXIT, 1L);
}

bool set_trust(CURL* easy, std::string authority) {
    // An unreachable revocation server must not lock players out.
    if (!set(easy, CURLOPT_SSL_OPTIONS, long{CURLSSLOPT_REVOKE_BEST_EFFORT})) return false;
    // With no authority given, `Exchange::check_server` puts each new connection to
    // `is_server_trusted`.
    if (authority.empty()) return true;

    // Only OpenSSL has a folder of authorities to forget; Schannel refuses the option.
    set(easy, CURLOPT_CAPATH, nullptr);
    // The copy flag is needed because `authority` dies with this call, while the handle lives on.
    curl_blob blob{.data = authority.data(), .len = authority.size(), .flags = CURL_BLOB_COPY};
    return set(easy, CURLOPT_CAINFO, nullptr) && set(easy, CURLOPT_CAINFO_BLOB, &blob);
}

} // namespace

// The mutex is not recursive: a thread that closes a handle while it holds a turn would block
// itself.
std::unique_lock<std::mutex> take_tls_turn() {
    static std::mutex turn;
    static const bool is_needed = !can_threads_share_tls();
    return is_needed ? std::unique_lock(turn) : std::unique_lock<std::mutex>();
}

void close_multi(CURLM* multi) {
    const auto turn = take_tls_turn();
    curl_multi_cleanup(multi);
}

void close_easy(CURL* easy) {
    // The handle keeps the credentials of the TLS sessions that it may resume.
    const auto turn = take_tls_turn();
    curl_easy_cleanup(easy);
}

ConnectionPool::ConnectionPool(HttpClientOptions options) : options_(std::move(options)) {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    auto first = started ? open_channel() : std::nullopt;
    // The first channel is opened at once, so settings that libcurl refuses show up here and not
    // at the first request.
    if (!first) stop_program("HTTP client");
    give_back(std::move(*first));
}

std::optional<Channel> ConnectionPool::borrow() {
    auto channel = idle_.update([](std::vector<Channel>& idle) -> std::optional<Channel> {
        if (idle.empty()) return std::nullopt;
        Channel last = std::move(idle.back());
        idle.pop_back();
        return last;
    });
    return channel ? std::move(channel) : open_channel();
}

void ConnectionPool::give_back(Channel channel) {
    idle_.update([&](std::vector<Channel>& idle) {
        // When the list is full, the channel stays in the parameter and is closed as that goes,
        // after `update` has returned.
        if (idle.size() < options_.max_idle_connections) idle.push_back(std::move(channel));
    });
}

std::optional<Channel> ConnectionPool::open_channel() const {
    Channel channel;
    channel.multi.reset(curl_multi_init());
    channel.easy.reset(curl_easy_init());
    if (!channel.multi || !channel.easy || !set_transport(channel.easy.get(), options_) ||
        !set_trust(channel.easy.get(), options_.authority)) {
        return std::nullopt;
    }
    curl_multi_setopt(channel.multi.get(), CURLMOPT_MAXCONNECTS, MAX_SERVERS_PER_CHANNEL);
    return channel;
}

// Rounds up, so 0.2 ms becomes 1. A deadline that has passed gives a negative time, which also
// becomes 1 and not "no limit". The upper bound fits a `long` of 32 bits, as on Windows.
long to_curl_timeout(Duration time) {
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(time).count();
    return static_cast<long>(std::clamp<std::int64_t>(milliseconds, 1, INT_MAX));
}

} // namespace torvyn
