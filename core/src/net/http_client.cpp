#include "net/http_client.h"

#include <algorithm>

#include "net/exchange.h"

namespace torvyn {
namespace {

constexpr int MAX_REDIRECTS = 10;

bool repeats_the_body(std::uint16_t redirect_status) {
    return redirect_status == 307 || redirect_status == 308;
}

std::optional<std::string> find_redirect(const Exchange& exchange) {
    const std::uint16_t status = exchange.status();
    const bool redirects = (status >= 301 && status <= 303) || repeats_the_body(status);
    return redirects ? exchange.find_header("Location") : std::nullopt;
}

} // namespace

HttpResponse::HttpResponse(std::unique_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
HttpResponse::HttpResponse(HttpResponse&& other) noexcept = default;
HttpResponse& HttpResponse::operator=(HttpResponse&& other) noexcept = default;
HttpResponse::~HttpResponse() = default;

std::uint16_t HttpResponse::status() const {
    return exchange_->status();
}

bool HttpResponse::is_success() const {
    return status() >= 200 && status() <= 299;
}

bool HttpResponse::is_error() const {
    return status() >= 400 && status() <= 599;
}

std::optional<std::uint64_t> HttpResponse::content_length() const {
    return exchange_->content_length();
}

Result<std::string_view, HttpError> HttpResponse::read_piece() {
    return exchange_->read_piece();
}

Result<std::string, HttpError> HttpResponse::read_body(std::uint64_t limit) {
    const std::uint64_t announced = content_length().value_or(0);
    if (announced > limit) return fail(HttpError::BrokenBody);
    // A length is only a claim: room beyond the first megabytes is taken as the bytes arrive.
    constexpr std::uint64_t trusted_length = std::uint64_t{4} << 20U;
    std::string body;
    body.reserve(std::min(announced, trusted_length));
    while (true) {
        const std::string_view piece = TRY(read_piece());
        if (piece.empty()) return body;
        if (body.size() + piece.size() > limit) return fail(HttpError::BrokenBody);
        body += piece;
    }
}

HttpClient::HttpClient(HttpClientOptions options)
    : pool_(std::make_shared<ConnectionPool>(std::move(options))) {}

Result<HttpResponse, HttpError> HttpClient::send(HttpRequest request) const {
    const Instant deadline = Clock::now() + request.timeout;
    auto url = parse_https_url(request.url);
    // libcurl follows no redirect itself, so that each server gets its own proxy and check.
    for (int redirects = 0; url && redirects <= MAX_REDIRECTS; ++redirects) {
        auto exchange = TRY(Exchange::begin(pool_, *url, request, deadline));
        const auto location = find_redirect(*exchange);
        if (!location) return HttpResponse(std::move(exchange));

        auto next = resolve_https_url(*url, *location);
        const bool leaves_server = next && next->origin() != url->origin();
        if (leaves_server) request.bearer_token.reset();
        if (leaves_server || !repeats_the_body(exchange->status())) request.body.reset();
        url = std::move(next);
    }
    return fail(HttpError::NoReply);
}

bool is_valid_header_value(std::string_view value) {
    return std::ranges::all_of(value, [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); });
}

} // namespace torvyn
