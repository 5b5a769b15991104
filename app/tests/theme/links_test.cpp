#include "theme/links.h"

#include <gmock/gmock.h>

#include "base/build_settings.h"
#include "support/harness.h"

namespace torvyn {
namespace {

using testing::ElementsAre;

class Links : public testing::Test {
protected:
    const std::string site{GAME_SITE};
    test::Harness harness{[] { return toolkit::space(); }};
    test::DesktopRecord& desktop = harness.desktop();
};

TEST_F(Links, OpenByTheirExactKeys) {
    for (const char* key : {"reset", "eula", "journey"}) {
        EXPECT_TRUE(open_link(key));
    }
    for (const char* key : {"Reset", "", "youtube", site.c_str()}) {
        EXPECT_FALSE(open_link(key));
    }
    EXPECT_THAT(
        desktop.opened_urls,
        ElementsAre(site + "account/#reset", std::string(STUDIO_SITE) + "eula/", VIDEO_URL));

    desktop.opener_works = false;
    EXPECT_FALSE(open_link("site"));
}

TEST_F(Links, OpenOnlyArticlesOfTheGamesOwnSite) {
    const std::string host = site.substr(0, site.size() - 1);
    open_article(host + ".evil.example/");
    open_article(host + "@evil.example/");
    open_article("http" + site.substr(5));
    open_article("file:///" + site);
    open_article(site + "dispatches/siege/");
    EXPECT_THAT(desktop.opened_urls, ElementsAre(site + "dispatches/siege/"));
}

} // namespace
} // namespace torvyn
