/*
 * Runs one HTTPS request on a borrowed channel and hands out the body piece by piece. `begin`
 * waits for the proxy, sets up the handle and returns once the reply has a status; `read_piece`
 * then drives the same transfer further on the caller's thread. Bytes move in `advance`, where
 * libcurl calls the static callbacks that fill `status_`, `arrived_` and `last_progress_`.
 * `outcome_` is empty while the transfer runs, and its final value decides whether the channel
 * returns to the pool.
 */
#include "net/exchange.h"

#include <algorithm>

#include "base/text.h"
#include "platform/network.h"

namespace torvyn {
namespace {

constexpr auto ABORT_POLL_INTERVAL = std::chrono::milliseconds(100);

Result<ProxyChoice, HttpError>
wait_for_proxy(const std::shared_future<ProxyChoice>& choice,
               const std::function<bool()>& should_abort, Instant deadline) {
    // An abort is noticed within about 100 ms. The deadline is looked at only after a wait, so a
    // choice that is ready wins even when the time is up.
    while (!should_abort()) {
        if (choice.wait_for(ABORT_POLL_INTERVAL) == std::future_status::ready) return choice.get();
        if (Clock::now() >= deadline) return fail(HttpError::NoReply);
    }
    return fail(HttpError::Aborted);
}

template <typename T>
T get_info(CURL* easy, CURLINFO info, T fallback) {
    T value = fallback;
    return curl_easy_getinfo(easy, info, &value) == CURLE_OK ? value : fallback;
}

} // namespace

Result<std::unique_ptr<Exchange>, HttpError>
Exchange::begin(const std::shared_ptr<ConnectionPool>& pool, const HttpsUrl& url,
                const HttpRequest& request, Instant deadline) {
    // An empty function is replaced by one that never aborts, so later code can call it without a
    // test.
    const auto should_abort = request.should_abort ? request.should_abort : [] { return false; };
    // No byte comes while the proxy is sought, so an idle limit bounds that wait too.
    const Instant proxy_deadline =
        request.idle_limit ? Clock::now() + *request.idle_limit : deadline;
    const auto proxy = TRY(wait_for_proxy(pool->proxies().find(url), should_abort, proxy_deadline));
    auto channel = pool->borrow();
    if (!channel) return fail(HttpError::NoReply);

    auto exchange = std::make_unique<Exchange>(
        pool, std::move(*channel), url.host, should_abort, request.idle_limit);
    // A return here destroys the exchange before `outcome_` is set, so the channel is closed and
    // not given back.
    if (!exchange->set_request(url, request) || !exchange->start(proxy, deadline)) {
        return fail(HttpError::NoReply);
    }
    TRY(exchange->wait_until([&] { return exchange->status_ != 0; }));
    // The wait also ends without an error when the transfer itself has ended. No status then means
    // that no reply came, be it for a failed connection, a refused server or a timeout.
    if (exchange->status_ == 0) return fail(HttpError::NoReply);
    return exchange;
}

Exchange::Exchange(std::shared_ptr<ConnectionPool> pool, Channel channel, std::string host,
                   std::function<bool()> should_abort, std::optional<Duration> idle_limit)
    : pool_(std::move(pool)), channel_(std::move(channel)), host_(std::move(host)),
      should_abort_(std::move(should_abort)), idle_limit_(idle_limit) {}

// The turn must end with the inner block: giving back or destroying the channel may close its
// handles, and `close_easy` and `close_multi` take a turn themselves.
Exchange::~Exchange() {
    {
        // An exchange that did not end closes its connection here.
        const auto turn = take_tls_turn();
        // The handle must leave the multi handle before the channel is lent again, or the next
        // `curl_multi_add_handle` would refuse it.
        curl_multi_remove_handle(channel_.multi.get(), easy());
    }
    // After any other end the channel is closed, so no connection survives that was not checked.
    if (outcome_ == CURLE_OK) pool_->give_back(std::move(channel_));
}

std::optional<std::uint64_t> Exchange::content_length() const {
    // Both an unknown length and a failed query give -1, so a length of 0 is a real one.
    const auto length = get_info<curl_off_t>(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, -1);
    return length < 0 ? std::nullopt : std::optional<std::uint64_t>(length);
}

std::optional<std::string> Exchange::find_header(const char* name) const {
    curl_header* header = nullptr;
    // Index 0 takes the first header of that name, and -1 looks at the last request made on the
    // handle.
    if (curl_easy_header(easy(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
        return std::nullopt;
    }
    return header->value;
}

// The view points into `arrived_` and holds until the next call. An empty piece means that the
// body has ended well.
Result<std::string_view, HttpError> Exchange::read_piece() {
    if (should_abort_()) return fail(HttpError::Aborted);
    // Bytes are fetched only when all earlier ones are handed out. Body bytes that came along with
    // the head during `begin` are therefore given first, and a buffer larger than one piece is
    // served over several calls.
    if (handed_out_ == arrived_.size()) {
        arrived_.clear();
        handed_out_ = 0;
        TRY(wait_until([&] { return !arrived_.empty(); }));
        gather_arrived_bytes();
    }
    const auto piece = std::string_view(arrived_).substr(handed_out_, MAX_BODY_PIECE_BYTES);
    // Bytes that came before a failure are still handed out; the error follows once they are used
    // up.
    if (piece.empty() && outcome_ != CURLE_OK) return fail(HttpError::BrokenBody);
    handed_out_ += piece.size();
    return piece;
}

bool Exchange::set_request(const HttpsUrl& url, const HttpRequest& request) {
    const auto add = [&](const HttpHeader& header) { return add_header(header); };
    if (!std::ranges::all_of(pool_->options().headers, add) ||
        !std::ranges::all_of(request.headers, add) ||
        (request.bearer_token && !add({"Authorization", "Bearer " + *request.bearer_token}))) {
        return false;
    }
    // libcurl keeps this pointer and copies nothing, so the list belongs to the exchange. A null
    // list clears the one that the channel's last exchange set.
    curl_easy_setopt(easy(), CURLOPT_HTTPHEADER, headers_.get());
    if (curl_easy_setopt(easy(), CURLOPT_URL, url.text.c_str()) != CURLE_OK) return false;
    // This also turns a handle that last sent a body back to GET.
    if (!request.body) return curl_easy_setopt(easy(), CURLOPT_HTTPGET, 1L) == CURLE_OK;

    const auto size = static_cast<curl_off_t>(request.body->size());
    // The size must be set before the body: libcurl copies that many bytes, and without it would
    // stop at the first zero byte.
    curl_easy_setopt(easy(), CURLOPT_POSTFIELDSIZE_LARGE, size);
    return curl_easy_setopt(easy(), CURLOPT_COPYPOSTFIELDS, request.body->data()) == CURLE_OK;
}

bool Exchange::add_header(const HttpHeader& header) {
    if (!is_alphanumeric_or(header.name, "-") || !is_valid_header_value(header.value)) return false;
    const std::string line = header.name + ": " + header.value;
    curl_slist* const list = curl_slist_append(headers_.get(), line.c_str());
    // Appending returns the head of the list, which changes only for the first entry. A failed
    // append returns null and leaves the old list to `headers_`.
    if (!headers_) headers_.reset(list);
    return list != nullptr;
}

bool Exchange::start(const ProxyChoice& proxy, Instant deadline) {
    // The channel keeps its options from one exchange to the next, so 0 must clear a limit.
    const long timeout = idle_limit_ ? 0L : to_curl_timeout(deadline - Clock::now());
    curl_easy_setopt(easy(), CURLOPT_TIMEOUT_MS, timeout);
    // libcurl holds `this` from here on, so the exchange must stay at one address; `begin` keeps
    // it in a `unique_ptr`.
    curl_easy_setopt(easy(), CURLOPT_HEADERFUNCTION, take_header);
    curl_easy_setopt(easy(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy(), CURLOPT_WRITEFUNCTION, take_body);
    curl_easy_setopt(easy(), CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy(), CURLOPT_PREREQDATA, this);
    // The request must not start unless `check_server` is in place, for it is what calls
    // `is_server_trusted`. A null proxy clears the last exchange's.
    return curl_easy_setopt(easy(), CURLOPT_PREREQFUNCTION, check_server) == CURLE_OK &&
           curl_easy_setopt(easy(), CURLOPT_PROXY, proxy ? proxy->c_str() : nullptr) == CURLE_OK &&
           curl_multi_add_handle(channel_.multi.get(), easy()) == CURLM_OK;
}

void Exchange::advance() {
    // The turn covers the transfer step but not the poll in `wait_until`, so other threads can use
    // TLS while this one waits.
    const auto turn = take_tls_turn();
    int count = 0;
    if (curl_multi_perform(channel_.multi.get(), &count) != CURLM_OK) {
        outcome_ = CURLE_RECV_ERROR;
    } else if (const CURLMsg* end = curl_multi_info_read(channel_.multi.get(), &count)) {
        outcome_ = end->data.result;
    }
}

void Exchange::gather_arrived_bytes() {
    // TLS delivers 16 KiB at a time. Larger pieces spare the reader most of its writes to disk.
    std::size_t before = 0;
    // Stops when a round brings nothing new, so it takes what is at hand without waiting for more.
    while (!outcome_ && arrived_.size() > before &&
           arrived_.size() <= MAX_BODY_PIECE_BYTES * 3 / 4) {
        before = arrived_.size();
        advance();
    }
}

// Success means ready or ended, so callers must look at `outcome_` or their own condition; only an
// abort is an error.
Result<void, HttpError> Exchange::wait_until(const std::function<bool()>& is_ready) {
    while (!outcome_) {
        // This runs before the idle check, so bytes that arrived while the caller was busy can
        // renew `last_progress_` first.
        advance();
        if (outcome_ || is_ready()) break;
        if (should_abort_()) return fail(HttpError::Aborted);
        if (has_been_idle_too_long()) {
            // Recorded as the outcome, a stall looks like any failed transfer: `begin` reports
            // `NoReply`, `read_piece` reports `BrokenBody`, and the channel is closed.
            outcome_ = CURLE_OPERATION_TIMEDOUT;
            break;
        }
        const auto limit = static_cast<int>(ABORT_POLL_INTERVAL.count());
        if (curl_multi_poll(channel_.multi.get(), nullptr, 0, limit, nullptr) != CURLM_OK) {
            outcome_ = CURLE_RECV_ERROR;
        }
    }
    return {};
}

bool Exchange::has_been_idle_too_long() const {
    // `last_progress_` is empty until `check_server` runs, so the time spent connecting never
    // counts as idle.
    return idle_limit_ && last_progress_ && Clock::now() - *last_progress_ >= *idle_limit_;
}

/// libcurl calls this between the handshake and the first byte of the request.
int Exchange::check_server(void* self, char*, char*, int, int) {
    auto& exchange = *static_cast<Exchange*>(self);
    // Connecting had a limit of its own; from here on the exchange must keep moving.
    exchange.last_progress_ = Clock::now();
    // libcurl checks a given authority soundly, and a reused connection has passed already.
    const bool is_reused = get_info<long>(exchange.easy(), CURLINFO_NUM_CONNECTS, 1) == 0;
    if (is_reused || !exchange.pool_->options().authority.empty()) return CURL_PREREQFUNC_OK;

    const auto* tls = get_info<curl_tlssessioninfo*>(
        exchange.easy(), CURLINFO_TLS_SSL_PTR, nullptr);
    // A missing TLS session counts as untrusted, and the transfer then ends before the request and
    // its bearer token are sent.
    const bool is_trusted = tls != nullptr && tls->internals != nullptr &&
                            is_server_trusted(tls->internals, exchange.host_);
    return is_trusted ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

std::size_t Exchange::take_header(char* line, std::size_t, std::size_t size, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    exchange.last_progress_ = Clock::now();
    const std::string_view text(line, size);
    // libcurl passes one header line per call, and an empty line closes the head.
    if (text == "\r\n" || text == "\n") {
        // A head with a status below 200 only announces the real one.
        const long status = get_info<long>(exchange.easy(), CURLINFO_RESPONSE_CODE, 0);
        if (status >= 200) exchange.status_ = static_cast<std::uint16_t>(status);
    }
    return size;
}

std::size_t Exchange::take_body(char* bytes, std::size_t, std::size_t size, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    exchange.last_progress_ = Clock::now();
    exchange.arrived_.append(bytes, size);
    // Any count other than `size` would make libcurl end the transfer with an error.
    return size;
}

} // namespace torvyn
