/*
 * Obtains the handover value for one start of a game. The ticket's build is the caller's argument,
 * not something read from the reply, and a malformed handover fails the request.
 */
#include "api/launch_ticket.h"

#include "api/token.h"

namespace torvyn {

ApiResult<LaunchTicket> request_launch_ticket(const ApiClient& client, std::string_view token,
                                              std::string_view game, std::string_view build) {
    const json::Object body{{"build", build}, {"game", game}, {"platform", PLATFORM_ID}};
    const auto reply = TRY(post_json(client, "launch/handover", token, body));
    auto handover = TRY(read_token(reply["handover"]));
    return LaunchTicket{.build = std::string(build), .handover = std::move(handover)};
}

} // namespace torvyn
