/*
 * Looks up page addresses by key in a fixed table and hands them to the system's browser.
 * open_link goes through find_link, while open_article skips the table and compares the start of a
 * whole address.
 */
#include "theme/links.h"

#include <algorithm>

#include "base/build_settings.h"
#include "toolkit/services.h"

namespace torvyn {
namespace {

struct Link {
    std::string_view key;
    // A reference, so the constexpr table needs just the address of a setting, not its text.
    const std::string_view& root;
    std::string_view path;
};

constexpr Link LINKS[] = {
    {"site", GAME_SITE, ""},
    {"account", GAME_SITE, "account/"},
    {"dispatches", GAME_SITE, "dispatches/"},
    {"discord", CHAT_URL, ""},
    {"join", GAME_SITE, "join/?from=torvyn"},
    {"reset", GAME_SITE, "account/#reset"},
    {"studio", STUDIO_SITE, ""},
    {"support", STUDIO_SITE, "support/"},
    {"careers", STUDIO_SITE, "careers/"},
    {"privacy", STUDIO_SITE, "privacy/"},
    {"journey", VIDEO_URL, ""},
    {"terms", STUDIO_SITE, "terms/"},
    {"eula", STUDIO_SITE, "eula/"},
};

} // namespace

std::optional<std::string> find_link(std::string_view key) {
    const Link* link = std::ranges::find(LINKS, key, &Link::key);
    if (link == std::end(LINKS)) return std::nullopt;
    // Nothing is put between the two, so a root that takes a path must end in a slash.
    return std::string(link->root).append(link->path);
}

bool open_link(std::string_view key) {
    const auto url = find_link(key);
    return url && toolkit::open_url(*url);
}

void open_article(std::string_view url) {
    if (url.starts_with(GAME_SITE)) toolkit::open_url(url);
}

} // namespace torvyn
