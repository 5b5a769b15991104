#pragma once

#include <string>
#include <string_view>

#include "api/api_client.h"

namespace torvyn {

bool contains_non_token_char(std::string_view text);

/// A session token or a handover value: 32 to 128 ASCII letters, digits, '_' and '-'.
ApiResult<std::string> read_token(const json::Value& value);

} // namespace torvyn
