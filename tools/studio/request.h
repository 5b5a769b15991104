#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "studio/fault.h"

namespace torvyn::studio {

struct Request {
    std::string method;
    /// With its leading slash and without a query, such as "/api/v1/login".
    std::string path;
    /// The names are in lower case.
    Headers headers;
    std::string body;

    /// The name's letter case does not matter.
    std::optional<std::string> header(std::string_view name) const;
};

} // namespace torvyn::studio
