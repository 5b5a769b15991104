#include "platform/credentials.h"

#include "base/utf8.h"
#include "platform/credential_store.h"

namespace torvyn {
namespace {

constexpr std::size_t MIN_TOKEN_BYTES = 32;
constexpr std::size_t MAX_TOKEN_BYTES = 128;

std::string encode_utf16le(std::string_view text) {
    std::string bytes;
    for (const char16_t unit : to_utf16(text)) {
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return bytes;
}

std::optional<std::string> decode_utf16le(std::string_view bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u16string units;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        units += static_cast<char16_t>((bytes[at] & 0xFF) | (bytes[at + 1] & 0xFF) << 8);
    }
    if (!is_valid_utf16(units)) return std::nullopt;
    return to_utf8(units);
}

} // namespace

Credential open_session_credential() {
    return {.service = "Torvyn Client", .user = "Torvyn account session"};
}

bool has_token_length(std::string_view text) {
    return text.size() >= MIN_TOKEN_BYTES && text.size() <= MAX_TOKEN_BYTES;
}

std::optional<std::string> load_session_token() {
    const auto bytes = open_session_credential().read();
    auto token = bytes ? decode_utf16le(*bytes) : std::nullopt;
    return token && has_token_length(*token) ? token : std::nullopt;
}

bool store_session_token(std::string_view token) {
    return open_session_credential().write(encode_utf16le(token));
}

bool delete_session_token() {
    return open_session_credential().remove();
}

} // namespace torvyn
