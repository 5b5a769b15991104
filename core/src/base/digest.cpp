/*
 * Computes SHA-256 through OpenSSL and gives it as hexadecimal text. A `Sha256` is initialized on
 * construction, fed by `add` and ended once by `finish`; `hash_bytes` does all three. An OpenSSL
 * failure stops the program, so callers have no error to handle.
 */
#include "base/digest.h"

#include <openssl/evp.h>

#include "base/result.h"

namespace torvyn {
namespace {

/// Looking the algorithm up takes a lock inside OpenSSL, so it is done once.
const EVP_MD* get_sha256_algorithm() {
    static const EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm;
}

void require_success(int status) {
    if (status != 1) stop_program("SHA-256 is unavailable");
}

} // namespace

std::string hex_digest(const Digest& digest) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digest.size());
    for (const std::uint8_t byte : digest) {
        // The high four bits come first: 0xA7 gives "a7".
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

Sha256::Sha256() : context_(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    require_success(
        context_ ? EVP_DigestInit_ex(context_.get(), get_sha256_algorithm(), nullptr) : 0);
}

void Sha256::add(std::string_view bytes) {
    require_success(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
}

std::string Sha256::finish() {
    Digest digest{};
    // The length is not asked for, since a SHA-256 has exactly the 32 bytes of `Digest`.
    require_success(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr));
    return hex_digest(digest);
}

std::string hash_bytes(std::string_view bytes) {
    Sha256 hash;
    hash.add(bytes);
    return hash.finish();
}

} // namespace torvyn
