#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json_record.h"
#include "net/http_client.h"

namespace torvyn {

struct NewsItem {
    /// Twelve hexadecimal digits that depend on `link` alone.
    std::string id;
    std::string title;
    /// Plain text on one line.
    std::string summary;
    /// The publication time in Unix milliseconds; 0 when the feed gave no readable one.
    std::uint64_t at = 0;
    std::string link;

    bool operator==(const NewsItem&) const = default;
};

template <>
inline constexpr auto json::layout<NewsItem> = json::Fields{
    json::required("id", &NewsItem::id),           json::required("title", &NewsItem::title),
    json::required("summary", &NewsItem::summary), json::required("at", &NewsItem::at),
    json::required("link", &NewsItem::link),
};

/// The news of the site with that https root. Every failure gives an empty list.
std::vector<NewsItem> fetch_news(const HttpClient& http, std::string_view site);

/// The first twelve items of an RSS text whose links lie on the site.
std::vector<NewsItem> parse_news_feed(std::string_view feed, std::string_view site);

/// The decoded text of an item's element; empty when it has no such element.
std::string read_tag_text(std::string_view item, std::string_view tag);

} // namespace torvyn
