#pragma once

#include <string_view>

#include "state/app_state.h"
#include "state/launch_options.h"

namespace torvyn {

/// Fills a new state from the options and the user's files, none of which can make it fail, and
/// gives the first tasks. `site` is the https root of the account service's host.
Task boot(AppState& state, const LaunchOptions& options, std::string_view site);

} // namespace torvyn
