#pragma once

#include <functional>
#include <optional>

#include "studio/reply.h"
#include "studio/tls_listener.h"

namespace torvyn::studio {

/// No reply closes the connection.
using Answer = std::function<std::optional<Reply>(Request)>;

/// Answers one request after another until the connection is over.
void serve_http(Connection& connection, const Answer& answer);

} // namespace torvyn::studio
