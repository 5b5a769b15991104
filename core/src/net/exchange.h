#pragma once

#include <memory>
#include <optional>
#include <string>

#include "net/connection_pool.h"
#include "net/url.h"

namespace torvyn {

/// One request and its reply, without redirects. It moves only while its thread waits in it.
class Exchange {
public:
    /// Sends the request to `url` and waits for the head of the reply.
    static Result<std::unique_ptr<Exchange>, HttpError>
    begin(const std::shared_ptr<ConnectionPool>& pool, const HttpsUrl& url,
          const HttpRequest& request, Instant deadline);

    Exchange(std::shared_ptr<ConnectionPool> pool, Channel channel, std::string host,
             std::function<bool()> should_abort, std::optional<Duration> idle_limit);
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange();

    std::uint16_t status() const { return status_; }
    std::optional<std::uint64_t> content_length() const;
    std::optional<std::string> find_header(const char* name) const;

    Result<std::string_view, HttpError> read_piece();

private:
    CURL* easy() const { return channel_.easy.get(); }

    bool set_request(const HttpsUrl& url, const HttpRequest& request);
    bool add_header(const HttpHeader& header);
    bool start(const ProxyChoice& proxy, Instant deadline);

    /// Does what can be done without waiting.
    void advance();
    void gather_arrived_bytes();
    /// Returns when `is_ready` holds or the exchange has ended.
    Result<void, HttpError> wait_until(const std::function<bool()>& is_ready);
    bool has_been_idle_too_long() const;

    static int check_server(void* self, char*, char*, int, int);
    static std::size_t take_header(char* line, std::size_t, std::size_t size, void* self);
    static std::size_t take_body(char* bytes, std::size_t, std::size_t size, void* self);

    std::shared_ptr<ConnectionPool> pool_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{
        nullptr, curl_slist_free_all};
    Channel channel_;
    std::string host_;
    std::function<bool()> should_abort_;
    std::optional<Duration> idle_limit_;
    /// When the connection was ready or a byte of the reply last came; none while connecting.
    std::optional<Instant> last_progress_;

    /// 0 until the whole head has arrived.
    std::uint16_t status_ = 0;
    std::string arrived_;
    /// How much of `arrived_` has been read.
    std::size_t handed_out_ = 0;
    std::optional<CURLcode> outcome_;
};

} // namespace torvyn
