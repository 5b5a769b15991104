#pragma once

#include <string>
#include <string_view>

#include "api/api_client.h"

namespace torvyn {

/// What one start of the game needs from the account service.
struct LaunchTicket {
    /// The build that the ticket was asked for.
    std::string build;
    std::string handover;

    bool operator==(const LaunchTicket&) const = default;
};

ApiResult<LaunchTicket> request_launch_ticket(const ApiClient& client, std::string_view token,
                                              std::string_view game, std::string_view build);

} // namespace torvyn
