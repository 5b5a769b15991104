/*
 * Parses the input as JSON and hands the same value to the readers of the sign-in, catalogue and
 * friends replies. A reply that a reader refuses ends that check; one that it accepts must keep
 * the promises tested here.
 */
#include "api/catalog_request.h"
#include "api/friends.h"
#include "api/session.h"
#include "fuzz_target.h"

namespace torvyn::test {
namespace {

void check_sign_in(const json::Value& reply) {
    const auto session = read_sign_in_reply(reply);
    if (!session) return;
    require(is_valid_header_value(session->token), "a token can be sent");
    const auto saved = json::to_pretty_text(session->profile);
    require(
        saved && json::from_text<Profile>(*saved) == session->profile, "a profile can be saved");
}

void check_catalog(const json::Value& reply) {
    const auto games = read_catalog_reply(reply);
    if (!games) return;
    for (const CatalogGame& game : *games) {
        // An empty folder leaves no file name, ".." climbs to the root and "a/b" gets another
        // parent, so a single plain name is what passes.
        const Path path = (Path("/games") / to_path(game.folder)).lexically_normal();
        require(path.has_filename() && path.parent_path() == "/games", "a folder is one name");
    }
}

void check_friends(const json::Value& reply) {
    const auto list = read_friends_reply(reply);
    if (!list) return;
    for (const FriendEntry& entry : list->friends) {
        require(entry.status || !entry.detail, "a detail comes with a status");
    }
}

} // namespace

void fuzz(std::string_view input) {
    require(keep_version_chars(input, 32).size() <= 32, "a version is short");
    const auto reply = json::parse(input, json::RepeatedKeys::KeepLast);
    if (!reply) return;
    check_sign_in(*reply);
    check_catalog(*reply);
    check_friends(*reply);
}

} // namespace torvyn::test
