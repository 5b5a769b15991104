#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace torvyn {

enum class SignatureError {
    KeyEncoding,
    KeyLength,
    KeyInvalid,
    SignatureEncoding,
    SignatureLength,
    Mismatch,
};

/// Standard Base64 in its one canonical form: exact padding, no white space, no stray bits.
std::optional<std::string> decode_base64(std::string_view text);

std::string encode_base64(std::string_view bytes);

/// Checks an Ed25519 signature over `message`. The signature and the key are in Base64.
Result<void, SignatureError>
verify_signature(std::string_view message, std::string_view signature, std::string_view public_key);

} // namespace torvyn
