/*
 * Answers the JSON API of the demo account. `answer` lets a request through in stages: the path's
 * base, the client's version, a body that is a JSON object, then either a login or a valid
 * session, after which `answer_signed_in` picks the reply by name. Sessions and releases are read
 * from the store on each request, so a newly published release shows up without a restart. The
 * minimum version, the friends and the issued handovers live in memory, each behind its own guard,
 * because requests arrive on several threads.
 */
#include "studio/account_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/build_settings.h"
#include "base/text.h"
#include "base/version.h"
#include "platform/files.h"
#include "studio/sessions.h"
#include "studio/stored_manifest.h"

namespace torvyn::studio {
namespace {

using Json = nlohmann::json;

constexpr std::string_view API_BASE = "/api/v1/";
constexpr std::string_view BEARER = "Bearer ";

Reply send_json(const Json& value, int status = 200) {
    return make_text_reply(status, value.dump());
}

Reply refuse(int status, std::string_view code) {
    return send_json({{"error", code}}, status);
}

// Empty when the header is missing or does not start with exactly "Bearer ", as in "bearer abc";
// "Bearer abc" gives "abc".
std::string read_bearer_token(const Request& request) {
    const std::string header = request.header("Authorization").value_or("");
    return header.starts_with(BEARER) ? header.substr(BEARER.size()) : "";
}

Json describe_player(const Player& player) {
    return {{"player", player.player}, {"name", player.name}, {"tag", player.tag}};
}

Json describe_profile() {
    Json profile = describe_player(DEMO_PLAYER);
    profile["email"] = DEMO_EMAIL;
    return profile;
}

Json describe_game(const Store& store, const std::string& game) {
    Json platforms = Json::array();
    // A game whose latest release cannot be read is still described, but with an empty list of
    // platforms.
    if (const auto release = read_latest_release(store, game)) {
        platforms.push_back({{"platform", PLATFORM_ID}, {"version", release->version}});
    }
    return {
        {"game", game},
        {"title", to_ascii_upper(game)},
        {"folder", to_ascii_upper(game)},
        {"art", {{"cover", game + "-cover"}, {"logo", game + "-logo"}, {"icon", game + "-icon"}}},
        {"platforms", std::move(platforms)},
    };
}

/// The studio's own game comes first, released or not.
Json describe_catalog(const Store& store) {
    Json games = Json::array({describe_game(store, std::string(GAME_ID))});
    for (const std::string& game : store.list_games()) {
        // Already in first place, so it is skipped here to keep it from appearing twice once it
        // has a release.
        if (game != GAME_ID) games.push_back(describe_game(store, game));
    }
    return {{"games", std::move(games)}};
}

// Must not be given `Bond::None`, which would come out as "outgoing"; `describe_relationships`
// skips those players first.
std::string_view describe_bond(Bond bond) {
    if (bond == Bond::Friends) return "friends";
    return bond == Bond::Incoming ? "incoming" : "outgoing";
}

Json describe_relationships(const Friends& friends) {
    Json rows = Json::array();
    for (const Acquaintance& other : friends.everyone()) {
        if (other.bond == Bond::None) continue;
        Json row = describe_player(other.who);
        row["state"] = describe_bond(other.bond);
        // Presence is shown for friends only. Corvane is "Online" but has merely sent a request,
        // so that row has no presence, while Thessaly's has a state without a detail.
        if (other.bond == Bond::Friends) {
            row["presence"]["state"] = other.presence;
            if (!other.whereabouts.empty()) row["presence"]["detail"] = other.whereabouts;
        }
        rows.push_back(std::move(row));
    }
    return {{"relationships", std::move(rows)}};
}

} // namespace

struct AccountService::Call {
    // Both this and `name` refer into the request, so a call must not outlive it.
    const Request& request;
    /// The path below the API's base.
    std::string_view name;
    Json body;

    /// Empty when the body has no such text.
    std::string text(const char* key) const {
        // A value of another type counts as missing: a tag sent as the number 4821 reads as an
        // empty text and matches no player.
        const auto found = body.find(key);
        return found != body.end() && found->is_string() ? found->get<std::string>() : "";
    }

    bool names_released_game(const Store& store) const {
        // Handlers check this before they use the game's name to find a manifest or a release, so
        // that only names the store lists get that far.
        return text("platform") == PLATFORM_ID &&
               std::ranges::count(store.list_games(), text("game")) > 0;
    }
};

Reply AccountService::answer(const Request& request) {
    if (!request.path.starts_with(API_BASE)) return refuse(404, "not_found");
    // Read once, so that the version compared and the one in the reply agree even if
    // `require_launcher` changes it meanwhile.
    const std::string minimum = minimum_version_.get();
    if (is_version_older(request.header("X-Torvyn-Client").value_or(""), minimum)) {
        return send_json({{"error", "client_update_required"}, {"minimum", minimum}}, 426);
    }

    const Call call{
        .request = request,
        .name = std::string_view(request.path).substr(API_BASE.size()),
        .body = Json::parse(request.body, nullptr, false),
    };
    // Parsing does not throw here: malformed text gives a discarded value, which is no object. An
    // empty body fails as well, so even a request without parameters, such as "me", has to send
    // {}.
    if (!call.body.is_object()) return refuse(400, "bad_request");
    if (call.name == "login") return sign_in(call, site_.store());
    if (!has_session(site_.store(), read_bearer_token(request))) {
        return refuse(401, "authentication_required");
    }
    return answer_signed_in(call);
}

Reply AccountService::answer_signed_in(const Call& call) {
    if (call.name == "me") return send_json(describe_profile());
    if (call.name == "catalog") return send_json(describe_catalog(site_.store()));
    if (call.name == "download/manifest") return send_manifest(call);
    if (call.name == "launch/handover") return issue_handover(call);
    if (call.name.starts_with("friends/")) {
        // The reply is built inside the update, so that the list it shows belongs to the change
        // just made and not to a later one by another thread.
        return friends_.update([&](Friends& friends) { return answer_friends(call, friends); });
    }
    if (call.name == "logout") {
        // Ends just the session whose token came with this request, whereas "logout-all" ends
        // those of every client of the store.
        close_session(site_.store(), read_bearer_token(call.request));
    } else if (call.name == "logout-all") {
        close_all_sessions(site_.store());
    } else {
        return refuse(404, "not_found");
    }
    return send_json(Json::object());
}

Reply AccountService::sign_in(const Call& call, const Store& store) {
    // The letter case of the address does not matter, that of the password does. The reply does
    // not tell which of the two was wrong.
    if (!equals_ignoring_ascii_case(call.text("email"), DEMO_EMAIL) ||
        call.text("password") != DEMO_PASSWORD) {
        return refuse(401, "invalid_credentials");
    }
    Json reply = describe_profile();
    reply["token"] = open_session(store);
    return send_json(reply);
}

Reply AccountService::send_manifest(const Call& call) const {
    if (!call.names_released_game(site_.store())) return refuse(404, "download_unavailable");
    const auto manifest = system_files().read(site_.store().manifest_path(call.text("game")));
    if (!manifest) return refuse(404, "download_unavailable");
    return site_.send_document(*manifest, call.request);
}

Reply AccountService::issue_handover(const Call& call) {
    if (!call.names_released_game(site_.store())) return refuse(404, "game_unavailable");
    const Handover handover{
        .value = make_token(), .game = call.text("game"), .build = call.text("build")};
    const auto release = read_latest_release(site_.store(), handover.game);
    // Only the latest build may start: if that is "b2", a client that sends "b1" or no build at
    // all is told to update.
    if (!release || release->build != handover.build) return refuse(426, "update_required");
    // Recorded before the reply leaves, so whoever receives the value can already find it in
    // `handovers`.
    handovers_.update([&](std::vector<Handover>& issued) { issued.push_back(handover); });
    return send_json({{"handover", handover.value}});
}

Reply AccountService::answer_friends(const Call& call, Friends& friends) {
    bool possible = true;
    if (call.name == "friends/request") {
        const auto player = friends.find_player(call.text("name"), call.text("tag"));
        if (!player) return refuse(404, "player_unavailable");
        // With Corvane this makes a friendship at once, as he has asked already. With Halvard,
        // whose request is still open, nothing can change and the answer is 409.
        possible = friends.request(*player);
    } else if (call.name == "friends/accept") {
        possible = friends.accept(call.text("player"));
    } else if (call.name == "friends/remove") {
        possible = friends.remove(call.text("player"));
    } else if (call.name != "friends/list") {
        return refuse(404, "not_found");
    }
    return possible ? send_json(describe_relationships(friends))
                    : refuse(409, "request_unavailable");
}

} // namespace torvyn::studio
