#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The session token of a user who stays signed in.
namespace torvyn {

/// True for 32 to 128 bytes.
bool has_token_length(std::string_view text);

/// None when no token is stored, or what is stored cannot be one.
std::optional<std::string> load_session_token();

/// Replaces any earlier token. True when it was stored.
bool store_session_token(std::string_view token);

/// True when no token is left, also when there was none.
bool delete_session_token();

} // namespace torvyn
