#include "net/url.h"

#include <memory>

#include <curl/curl.h>

#include "base/text.h"

namespace torvyn {
namespace {

class UrlParser {
public:
    /// An address that is relative is taken from the one before.
    bool go_to(const std::string& text) {
        return text.find('\0') == std::string::npos &&
               curl_url_set(url_.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    }

    std::optional<HttpsUrl> get_https_url() const {
        if (get(CURLUPART_SCHEME) != "https") return std::nullopt;
        return HttpsUrl{.text = get(CURLUPART_URL),
                        .host = to_ascii_lower(get(CURLUPART_HOST)),
                        .port = get(CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    }

private:
    std::string get(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        if (curl_url_get(url_.get(), part, &text, flags) != CURLUE_OK) return {};
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text;
    }

    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url_{curl_url(), curl_url_cleanup};
};

} // namespace

std::optional<HttpsUrl> parse_https_url(const std::string& text) {
    UrlParser parser;
    return parser.go_to(text) ? parser.get_https_url() : std::nullopt;
}

std::optional<HttpsUrl> resolve_https_url(const HttpsUrl& base, const std::string& location) {
    UrlParser parser;
    return parser.go_to(base.text) && parser.go_to(location)
               ? parser.get_https_url()
               : std::nullopt;
}

} // namespace torvyn
