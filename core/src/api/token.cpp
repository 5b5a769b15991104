#include "api/token.h"

#include "base/text.h"

namespace torvyn {
namespace {

constexpr std::size_t MIN_TOKEN_BYTES = 32;
constexpr std::size_t MAX_TOKEN_BYTES = 128;

} // namespace

bool contains_non_token_char(std::string_view text) {
    return !is_alphanumeric_or(text, "_-");
}

ApiResult<std::string> read_token(const json::Value& value) {
    const auto* token = value.get<std::string>();
    if (token == nullptr || token->size() < MIN_TOKEN_BYTES || token->size() > MAX_TOKEN_BYTES ||
        contains_non_token_char(*token)) {
        return fail(make_unusable_reply_error());
    }
    return *token;
}

} // namespace torvyn
