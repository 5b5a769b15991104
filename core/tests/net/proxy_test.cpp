#include <gtest/gtest.h>

#include "net/proxy.h"

namespace torvyn {
namespace {

const HttpsUrl SERVER = {.host = "cdn.eu.game.test", .port = "443"};

TEST(Proxy, IsTheOneListedForHttps) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"proxy:3128;spare:3128", "http://proxy:3128"},
        {"proxy", "http://proxy:80"},
        {"http=plain:1;HTTPS=http://secure:2 socks=other:3", "http://secure:2"},
        {"http=plain:1;https=", ""},
        {"socks=other:3", "socks4://other:3"},
    };
    for (const auto& [servers, expected] : cases) {
        EXPECT_EQ(choose_proxy({.servers = servers}, SERVER), expected) << servers;
    }
}

TEST(Proxy, IsLeftOutForHostsOnTheBypassList) {
    for (const char* bypass : {"*", "other; *.GAME.test", "cdn.*.game.*", "https://*.test:443"}) {
        EXPECT_EQ(choose_proxy({"proxy:1", bypass}, SERVER), "") << bypass;
    }
    for (const char* bypass : {";", "<local>", "game.test", "*.test:8443", "*game*game.test"}) {
        EXPECT_EQ(choose_proxy({"proxy:1", bypass}, SERVER), "http://proxy:1") << bypass;
    }
    EXPECT_EQ(choose_proxy({"proxy:1", "<local>"}, {.host = "intranet", .port = "443"}), "");
}

} // namespace
} // namespace torvyn
