/*
 * Lets a value through only as a string of token length and alphabet; otherwise it fails as an
 * unusable reply.
 */
#include "api/token.h"

#include "base/text.h"
#include "platform/credentials.h"

namespace torvyn {

bool contains_non_token_char(std::string_view text) {
    return !is_alphanumeric_or(text, "_-");
}

ApiResult<std::string> read_token(const json::Value& value) {
    const auto* token = value.get<std::string>();
    // The null test must come first, as the others dereference the pointer.
    if (token == nullptr || !has_token_length(*token) || contains_non_token_char(*token)) {
        return fail(make_unusable_reply_error());
    }
    return *token;
}

} // namespace torvyn
