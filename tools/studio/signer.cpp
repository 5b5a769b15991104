/*
 * Signs text with a private key from the development key folder. The key file is read anew for
 * each signature, so a replaced key counts from the next call on. A key file that cannot be
 * opened, or a failed signing, stops the program, and callers have no error to handle.
 */
#include "studio/signer.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "base/signature.h"

namespace torvyn::studio {
namespace {

constexpr std::size_t SIGNATURE_BYTES = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

Key load_signing_key() {
    const std::string path = to_text(development_key_path("signing.key"));
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(
        BIO_new_file(path.c_str(), "rb"), BIO_free);
    if (!file) stop_program("cannot read " + path);
    return {PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

} // namespace

Path development_key_path(std::string_view name) {
    return to_path(TORVYN_DEVELOPMENT_KEYS) / to_path(name);
}

std::string sign(std::string_view message) {
    const Key key = load_signing_key();
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(
        EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::string signature(SIGNATURE_BYTES, '\0');
    std::size_t size = signature.size();
    // Ed25519 does its own hashing, so no digest is named here, and OpenSSL takes the whole
    // message in one call, not in pieces.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) !=
            1) {
        stop_program("the development key cannot sign");
    }
    return encode_base64(signature);
}

} // namespace torvyn::studio
