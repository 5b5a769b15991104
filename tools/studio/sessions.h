#pragma once

#include <string>
#include <string_view>

#include "studio/store.h"

/// A session is an empty file in the store, named by its token's digest, so that a player stays
/// signed in from one run of the server to the next.
namespace torvyn::studio {

/// 64 random hexadecimal digits.
std::string make_token();

/// Gives the new session's token.
std::string open_session(const Store& store);
bool has_session(const Store& store, std::string_view token);
void close_session(const Store& store, std::string_view token);
void close_all_sessions(const Store& store);

} // namespace torvyn::studio
