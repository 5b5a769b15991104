/*
 * Ties a manifest's file list to a signature in two steps: the list must hash to
 * `manifest_sha256`, and the signature must hold for the text of that digest.
 */
#include "manifest/verification.h"

#include "base/digest.h"
#include "base/signature.h"
#include "manifest/layout.h"

namespace torvyn {
namespace {

std::string describe_signature_error(SignatureError error) {
    switch (error) {
        case SignatureError::KeyEncoding: return "invalid public key encoding";
        case SignatureError::KeyLength: return "public key must be 32 bytes";
        case SignatureError::KeyInvalid: return "invalid ed25519 public key";
        case SignatureError::SignatureEncoding: return "invalid signature encoding";
        case SignatureError::SignatureLength: return "signature must be 64 bytes";
        case SignatureError::Mismatch: break;
    }
    return "manifest signature verification failed";
}

} // namespace

std::string hash_file_list(const std::vector<FileEntry>& files) {
    // File by file, so that the text of a long list is never held whole.
    Sha256 hash;
    // The brackets and commas make the hashed bytes those of one JSON array: two entries give
    // `[a,b]`, and an empty list gives `[]`.
    hash.add("[");
    for (const FileEntry& file : files) {
        if (&file != &files.front()) hash.add(",");
        hash.add(json::write_compact(json::to_value(file).value_or(json::Value())));
    }
    hash.add("]");
    return hash.finish();
}

Result<void> verify_manifest_signature(const Manifest& manifest, std::string_view public_key) {
    // The signature covers only the digest, so without this comparison a changed list could pass
    // beside a digest that is still validly signed.
    if (hash_file_list(manifest.files) != manifest.manifest_sha256) {
        return fail("manifest files differ from signed digest");
    }
    if (!manifest.signature) return fail("manifest is unsigned");
    return verify_signature(manifest.manifest_sha256, *manifest.signature, public_key)
        .map_error(describe_signature_error);
}

} // namespace torvyn
