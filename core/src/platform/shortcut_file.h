#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/path.h"

namespace torvyn {

/// The content of a shortcut file in the system's own format.
std::optional<std::string> encode_shortcut(std::string_view description, const Path& target);

} // namespace torvyn
