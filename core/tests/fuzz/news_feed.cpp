/*
 * Repairs the input to valid UTF-8, parses it both as a date and as a news feed, and checks the
 * items and their round trip through JSON.
 */
#include "base/text.h"
#include "base/utf8.h"
#include "fuzz_target.h"
#include "news/news.h"
#include "news/publication_date.h"

namespace torvyn::test {

void fuzz(std::string_view input) {
    // The closing slash matters: without it a longer host name with the same beginning would pass
    // the prefix test.
    constexpr std::string_view site = "https://game.test/";
    const std::string feed = repair_utf8(input);
    require(parse_publication_date(feed) % 1000 == 0, "a date has whole seconds");

    const auto items = parse_news_feed(feed, site);
    for (const NewsItem& item : items) {
        require(item.link.starts_with(site), "a link stays on the site");
        require(!contains_control_char(item.title + item.summary), "texts have one line");
    }
    const auto saved = json::to_pretty_text(items);
    require(saved && json::from_text<std::vector<NewsItem>>(*saved) == items, "news can be saved");
}

} // namespace torvyn::test
