#pragma once

#include <string>
#include <string_view>

#include "base/path.h"

namespace torvyn::studio {

/// A file of those that scripts/development-keys makes, such as "authority.pem".
Path development_key_path(std::string_view name);

/// The Ed25519 signature of the message by the development key, in Base64.
std::string sign(std::string_view message);

} // namespace torvyn::studio
