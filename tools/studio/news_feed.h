#pragma once

#include <string>
#include <string_view>

namespace torvyn::studio {

constexpr std::string_view NEWS_ADDRESS = "dispatches/feed.xml";

/// The demo's six dispatches as RSS, newest first, dated over the last weeks.
std::string write_news_feed();

} // namespace torvyn::studio
