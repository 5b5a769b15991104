#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/digest.h"
#include "news/news.h"
#include "news/publication_date.h"
#include "studio_fixture/local_studio.h"

namespace torvyn::test {
namespace {

constexpr std::string_view SITE = "https://game.test/";

std::string write_item(std::string_view link, std::string_view more = "") {
    return fmt::format("<item id='1'><link> {} </link>{}</item>", link, more);
}

TEST(NewsFeed, GivesPlainTextOnOneLine) {
    const std::string feed = write_item("https://game.test/a", R"(
        <title>Siege&#39;s	End</title><pubDate>1 Jan 1970 00:00:01</pubDate>
        <description>&lt;p&gt;Hello
          &lt;b&gt;world&lt;/b&gt; &gt; &lt;/p&gt;</description>)");
    const NewsItem expected{
        .id = hash_bytes("https://game.test/a").substr(0, 12),
        .title = "Siege'sEnd",
        .summary = "Hello world",
        .at = 1000,
        .link = "https://game.test/a"};
    EXPECT_EQ(parse_news_feed(feed, SITE), std::vector{expected});

    const std::string text = std::string(599, 'a') + "éé";
    const std::string wordy = fmt::format("<title>{0}</title><description>{0}</description>", text);
    const NewsItem cut = parse_news_feed(write_item(SITE, wordy), SITE).at(0);
    EXPECT_EQ(cut.title + "é", text);
    EXPECT_EQ(cut.summary + "é", text);
}

TEST(NewsFeed, GivesTheFirstTwelveItemsThatLieOnTheSite) {
    std::string feed = write_item("http://game.test/") + write_item("https://game.test.evil/") +
                       write_item(fmt::format("{:a<301}", SITE)) + "<item></item>";
    for (int number = 1; number <= 15; ++number) {
        feed += write_item(fmt::format("{}{}", SITE, number));
    }
    const auto items = parse_news_feed(feed, SITE);
    ASSERT_EQ(items.size(), 12U);
    EXPECT_EQ(items.front().link, "https://game.test/1");
    EXPECT_EQ(items.back().link, "https://game.test/12");
}

TEST(NewsFeed, DecodesAnElementExactlyOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"<t> <![CDATA[ A &amp; B ]]> </t>", "A &amp; B"},
        {"<t><![CDATA[]]></t>", ""},
        {"<t>&amp;lt; &quot;&apos; &nbsp;</t>", "&lt; \"' &nbsp;"},
        {"<t lang='en'>A</t>", ""},
        {"</t><t>A", ""},
    };
    for (const auto& [item, text] : cases) {
        EXPECT_EQ(read_tag_text(item, "t"), text) << item;
    }
}

TEST(NewsFeed, ReadsDatesAndGivesZeroForTheRest) {
    constexpr std::uint64_t usual = 1'749'565'800;
    const std::pair<const char*, std::uint64_t> cases[] = {
        {"Tue, 10 Jun 2025 14:30:00 GMT", usual},
        {"10 Jun 2025 14:30:00 +0200", usual - 7200},
        {"10 Jun 2025 14:30:00 -0530 more", usual + 19'800},
        {"10 Jun 2025 14:30:x +05:30", usual},
        {"41 May 2025 14:30", usual},
        {"1 Mar 2024 0", 1'709'251'200},
        {"1 Mar 2100 0", 4'107'542'400},
        {"10 Jun 2025 14:30:00 +02a0", 0},
        {"Tue 10 Jun 2025 14:30:00 GMT", 0},
        {"Tue, 10 June 2025 14:30:00 GMT", 0},
        {"Tue, 10 Jun 2025", 0},
        {"31 Dec 1969 23:59:59", 0},
        {"1 Jan 9223372036854775807 0", 0},
        {"1 Jan 2025 9223372036854775807:0:0", 0},
        {"", 0},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(parse_publication_date(text), seconds * 1000) << text;
    }
}

TEST(NewsFeed, IsFetchedFromTheSiteAndIsEmptyAfterAnyFailure) {
    LocalStudio server;
    const auto fetch_after = [&](studio::Fault fault) {
        server.add_fault("/dispatches/feed.xml", std::move(fault), {.times = 1});
        return fetch_news(HttpClient(), server.url());
    };
    EXPECT_FALSE(fetch_after({}).empty());

    const std::string feed = write_item(server.url(), "<title>A\xFF</title>") + "</rss>";
    EXPECT_EQ(fetch_after({.body = feed}).at(0).title, "A\uFFFD");
    EXPECT_TRUE(fetch_after({.status = 404, .body = feed}).empty());
    EXPECT_TRUE(fetch_after({.body = feed, .cut_after = feed.size() - 1}).empty());
    EXPECT_TRUE(fetch_after({.hang_up = true}).empty());
}

} // namespace
} // namespace torvyn::test
