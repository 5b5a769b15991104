/*
 * Writes the demo game's news as an RSS feed from a fixed table of dispatches. Publication dates
 * are worked out from the current day on each call, so the news never grows old, however late the
 * feed is requested.
 */
#include "studio/news_feed.h"

#include <array>
#include <chrono>

#include <fmt/chrono.h>

#include "studio/store.h"

namespace torvyn::studio {
namespace {

struct Dispatch {
    int days_ago = 0;
    std::string_view page;
    std::string_view title;
    std::string_view summary;
};

// The feed keeps this order, so the newest stands first. Titles go into the XML as they are and
// must not contain "&" or "<"; summaries stand in a CDATA section and must not contain "]]>".
constexpr std::array DISPATCHES = {
    Dispatch{1, "the-gates-of-vashel-open", "The gates of Vashel open",
             "The siege of the high city begins this week. Bring ladders, bring friends, and do "
             "not trust the eastern wall."},
    Dispatch{4, "war-council-cavalry", "War council: what we are doing about cavalry",
             "You told us that a charge decides too much. Our combat team explains the new brace, "
             "and why horses now fear fire."},
    Dispatch{9, "building-the-ashen-causeway", "Building the Ashen Causeway",
             "Two miles of burnt road and nowhere to hide. Our artists walk the map from first "
             "sketch to last ember."},
    Dispatch{16, "muster-weekend", "Muster weekend: banners for every company",
             "Fight three battles with your company between Friday and Sunday to earn the "
             "Watchfire banner."},
    Dispatch{24, "songs-of-the-march", "Songs of the march",
             "How a choir of twelve, a cracked bell and a borrowed hurdy-gurdy became the sound of "
             "the Order."},
    Dispatch{37, "the-road-to-winter", "The road to winter",
             "A mountain pass, a drowned chapel and a campaign that remembers your losses: our "
             "plans for the season ahead."},
};

std::string write_item(const Dispatch& dispatch) {
    using namespace std::chrono;
    // Rounding down to the day in UTC gives every call on one day the same times. On the 20th at
    // 08:30, `days_ago` 4 gives the 16th at 12:00. A value of 0 would lie in the future until
    // noon.
    const auto noon = floor<days>(system_clock::now()) - days(dispatch.days_ago) + hours(12);
    return fmt::format(
        "<item>\n"
        "  <title>{}</title>\n"
        "  <link>{}dispatches/{}</link>\n"
        "  <description><![CDATA[<p>{}</p>]]></description>\n"
        "  <pubDate>{:%a, %d %b %Y %H:%M:%S} GMT</pubDate>\n"
        "</item>\n",
        dispatch.title, SITE_MARK, dispatch.page, dispatch.summary,
        fmt::gmtime(system_clock::to_time_t(noon)));
}

} // namespace

std::string write_news_feed() {
    std::string feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<rss version=\"2.0\"><channel><title>Kestrune dispatches</title>\n";
    for (const Dispatch& dispatch : DISPATCHES) {
        feed += write_item(dispatch);
    }
    return feed + "</channel></rss>\n";
}

} // namespace torvyn::studio
