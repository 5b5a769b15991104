#include "news/news.h"

#include <fmt/format.h>

#include "base/digest.h"
#include "base/text.h"
#include "base/utf8.h"
#include "news/publication_date.h"

namespace torvyn {
namespace {

constexpr auto NEWS_TIMEOUT = std::chrono::seconds(20);
constexpr std::size_t MAX_ITEMS = 12;
constexpr std::size_t MAX_LINK_BYTES = 300;
constexpr std::size_t MAX_TEXT_CHARS = 600;
constexpr std::size_t ID_DIGITS = 12;

/// The text between the next `opening` and the `closing` after it. `rest` moves on behind that.
std::optional<std::string_view>
take_between(std::string_view& rest, std::string_view opening, std::string_view closing) {
    const std::size_t found = rest.find(opening);
    if (found == std::string_view::npos) return std::nullopt;
    const std::size_t start = found + opening.size();
    const std::size_t end = rest.find(closing, start);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view between = rest.substr(start, end - start);
    rest.remove_prefix(end + closing.size());
    return between;
}

std::string decode_content(std::string_view content) {
    constexpr std::string_view opening = "<![CDATA[";
    constexpr std::string_view closing = "]]>";
    if (content.starts_with(opening) && content.ends_with(closing)) {
        content.remove_prefix(opening.size());
        content.remove_suffix(closing.size());
        return std::string(content);
    }

    // The ampersand comes last, so that nothing is decoded twice.
    constexpr std::pair<std::string_view, std::string_view> entities[] = {
        {"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
        {"&#39;", "'"}, {"&apos;", "'"}, {"&amp;", "&"},
    };
    std::string text(content);
    for (const auto& [entity, character] : entities) {
        text = replace_all(text, entity, character);
    }
    return text;
}

std::string remove_markup(std::string_view html) {
    std::string text;
    bool in_tag = false;
    for (const char c : html) {
        if (c == '<' || c == '>') {
            in_tag = c == '<';
        } else if (!in_tag) {
            text += c;
        }
    }
    return text;
}

std::string summarise(std::string_view description) {
    const std::string text = remove_markup(description);
    const std::string line = fmt::format("{}", fmt::join(split_words(text), " "));
    return strip_control_chars(line, MAX_TEXT_CHARS);
}

std::optional<NewsItem> read_item(std::string_view item, std::string_view site) {
    const std::string link = read_tag_text(item, "link");
    if (link.size() > MAX_LINK_BYTES || !link.starts_with(site)) return std::nullopt;
    return NewsItem{
        .id = hash_bytes(link).substr(0, ID_DIGITS),
        .title = strip_control_chars(read_tag_text(item, "title"), MAX_TEXT_CHARS),
        .summary = summarise(read_tag_text(item, "description")),
        .at = parse_publication_date(read_tag_text(item, "pubDate")),
        .link = link,
    };
}

} // namespace

std::vector<NewsItem> fetch_news(const HttpClient& http, std::string_view site) {
    auto response = http.send(
        {.url = fmt::format("{}dispatches/feed.xml", site), .timeout = NEWS_TIMEOUT});
    if (!response || !response->is_success()) return {};
    const auto feed = response->read_body();
    if (!feed) return {};
    return parse_news_feed(repair_utf8(*feed), site);
}

std::vector<NewsItem> parse_news_feed(std::string_view feed, std::string_view site) {
    std::vector<NewsItem> items;
    while (items.size() < MAX_ITEMS) {
        const auto text = take_between(feed, "<item", "</item>");
        if (!text) break;
        if (auto item = read_item(*text, site)) items.push_back(std::move(*item));
    }
    return items;
}

std::string read_tag_text(std::string_view item, std::string_view tag) {
    const auto content = take_between(item, fmt::format("<{}>", tag), fmt::format("</{}>", tag));
    if (!content) return {};
    return std::string(trim(decode_content(trim(*content))));
}

} // namespace torvyn
