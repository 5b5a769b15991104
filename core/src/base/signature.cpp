/*
 * Checks Ed25519 signatures given as base64 text, and converts base64 both ways.
 * `verify_signature` decodes and checks the key, then the signature, and only then has OpenSSL
 * verify the message; the first step to fail names the error. The key's length must be checked
 * before the curve test, which reads 32 bytes whatever the size.
 */
#include "base/signature.h"

#include <climits>
#include <memory>

#include <openssl/bn.h>
#include <openssl/evp.h>

namespace torvyn {
namespace {

constexpr std::size_t KEY_BYTES = 32;
constexpr std::size_t SIGNATURE_BYTES = 64;

template <typename T>
auto own(T* pointer, void (*release)(T*)) {
    // Any null ends the program, so input that could cause one must be refused beforehand, as a
    // key of the wrong length is.
    if (pointer == nullptr) stop_program("OpenSSL is out of memory");
    return std::unique_ptr<T, void (*)(T*)>(pointer, release);
}

const unsigned char* as_bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* as_writable_bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

/// OpenSSL takes any 32 bytes as a key. They name a point when x² = (y² - 1) / (d y² + 1) has a
/// solution modulo p, with d = -121665 / 121666. That is so exactly when the product
/// 121666 (y² - 1) (121666 - 121665 y²) is a square.
bool is_curve_point(std::string_view key) {
    const auto context = own(BN_CTX_new(), BN_CTX_free);
    const auto prime = own(BN_new(), BN_free);
    // p = 2^255 - 19.
    BN_set_bit(prime.get(), 255);
    BN_sub_word(prime.get(), 19);

    // The key is y in little-endian order, but its top bit is the sign of x and must be cleared.
    const auto y_squared = own(BN_lebin2bn(as_bytes(key), KEY_BYTES, nullptr), BN_free);
    BN_clear_bit(y_squared.get(), 255);
    BN_sqr(y_squared.get(), y_squared.get(), context.get());

    // Copied before `y_squared` is lowered by one, because this factor, 121666 - 121665 y², needs
    // y² itself.
    const auto product = own(BN_dup(y_squared.get()), BN_free);
    BN_mul_word(product.get(), 121665);
    BN_set_negative(product.get(), 1);
    BN_add_word(product.get(), 121666);
    BN_mul_word(product.get(), 121666);
    BN_sub_word(y_squared.get(), 1);
    BN_mod_mul(product.get(), product.get(), y_squared.get(), prime.get(), context.get());
    // The symbol is -1 for a non-square and -2 for an error. It is 0 when p divides the product,
    // as for y = 1, where x = 0 is the solution.
    return BN_kronecker(product.get(), prime.get(), context.get()) >= 0;
}

bool is_signed_by(std::string_view message, std::string_view signature, std::string_view key) {
    const auto public_key = own(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, as_bytes(key), key.size()),
        EVP_PKEY_free);
    const auto context = own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Ed25519 does its own hashing, so no digest is named. Failure can be 0 or negative, hence the
    // comparison with 1.
    return EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, public_key.get()) == 1 &&
           EVP_DigestVerify(context.get(), as_bytes(signature), signature.size(), as_bytes(message),
                            message.size()) == 1;
}

} // namespace

// Accepts one spelling for given bytes: "QQ==" and "QR==" both decode to "A", but the second is
// refused.
std::optional<std::string> decode_base64(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > INT_MAX) return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = static_cast<int>(text.size());
    if (EVP_DecodeBlock(as_writable_bytes(bytes), as_bytes(text), length) < 0) return std::nullopt;
    // The decoder counts padding as zero bytes. A 44-character key with one '=' gives 33 bytes,
    // cut to 32.
    const std::size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    bytes.resize(bytes.size() - padding);

    // OpenSSL's decoder is lenient. Only the canonical text comes back from encoding again.
    if (encode_base64(bytes) != text) return std::nullopt;
    return bytes;
}

std::string encode_base64(std::string_view bytes) {
    // Rounds up to whole groups, so 32 bytes give 44 characters. OpenSSL also writes a zero byte
    // after them, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(as_writable_bytes(text), as_bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

Result<void, SignatureError> verify_signature(std::string_view message, std::string_view signature,
                                              std::string_view public_key) {
    const auto key_bytes = decode_base64(public_key);
    if (!key_bytes) return fail(SignatureError::KeyEncoding);
    if (key_bytes->size() != KEY_BYTES) return fail(SignatureError::KeyLength);
    if (!is_curve_point(*key_bytes)) return fail(SignatureError::KeyInvalid);

    const auto signature_bytes = decode_base64(signature);
    if (!signature_bytes) return fail(SignatureError::SignatureEncoding);
    if (signature_bytes->size() != SIGNATURE_BYTES) return fail(SignatureError::SignatureLength);

    if (!is_signed_by(message, *signature_bytes, *key_bytes)) return fail(SignatureError::Mismatch);
    return {};
}

} // namespace torvyn
