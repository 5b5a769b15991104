/*
 * Digests, Base64 and signatures are checked against fixed values. verify_signature decodes and
 * measures its key and signature before it compares anything, and the tests pin the separate error
 * for each step.
 */
#include <gtest/gtest.h>

#include "base/digest.h"
#include "base/signature.h"

namespace torvyn {
namespace {

// Made with the openssl command, over the message "kestrune".
constexpr std::string_view KEY = "6T56wz9rG9GH+iRM7A310jwfPE9p8pRHHCK46quT8jc=";
constexpr std::string_view SIGNATURE =
    "ZL7ZuWcc7m38XqyIT8IEot4e+ngJUGkjgJQpN4jATPxHkx5M2sCSwCZuyXOkWKRv2axgPWYdrALpkvee4U4PBg==";
/// The same signature with the group's order added to its scalar.
constexpr std::string_view UNREDUCED_SIGNATURE =
    "ZL7ZuWcc7m38XqyIT8IEot4e+ngJUGkjgJQpN4jATPw0ZxSp9COlGP0KwRaDUoOE2axgPWYdrALpkvee4U4PFg==";
// It has the right length, so it passes the earlier checks and reaches the one for KeyInvalid.
constexpr std::string_view KEY_OFF_THE_CURVE = "AgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

// Feeding "a" and then "bc" must give the digest of "abc", so callers may split their data
// anywhere. The result is in lower-case hexadecimal.
TEST(Digest, IsTheSameInOnePieceAndInSeveral) {
    Sha256 hash;
    hash.add("a");
    hash.add("bc");
    EXPECT_EQ(hash.finish(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(
        hash_bytes("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Base64, AcceptsOnlyTheCanonicalText) {
    EXPECT_EQ(decode_base64("+/8="), "\xFB\xFF");
    EXPECT_EQ(decode_base64("YQ=="), "a");
    // "YR==" differs from "YQ==" only in bits that belong to no byte; a lenient decoder would read
    // "a" from both. Refusing it leaves one text for each value.
    for (const auto* text : {"YQ", "YR==", "-_8=", " YQ=", "YQ==\n   ", "YQ==YQ==", "===="}) {
        EXPECT_FALSE(decode_base64(text)) << text;
    }
}

TEST(Signature, SaysWhyItDoesNotVerify) {
    EXPECT_TRUE(verify_signature("kestrune", SIGNATURE, KEY));

    // Cutting to 86 characters removes the padding, so the text is no longer canonical. Cutting to
    // 84 leaves good Base64, but 63 bytes in place of 64. The unreduced signature would satisfy
    // the equation itself, and only a range check on the scalar stops it from being a second
    // signature for the same message.
    const std::tuple<std::string_view, std::string_view, SignatureError> cases[] = {
        {SIGNATURE, "not Base64", SignatureError::KeyEncoding},
        {SIGNATURE, "YQ==", SignatureError::KeyLength},
        {SIGNATURE, KEY_OFF_THE_CURVE, SignatureError::KeyInvalid},
        {SIGNATURE.substr(0, 86), KEY, SignatureError::SignatureEncoding},
        {SIGNATURE.substr(0, 84), KEY, SignatureError::SignatureLength},
        {UNREDUCED_SIGNATURE, KEY, SignatureError::Mismatch},
    };
    for (const auto& [signature, key, error] : cases) {
        EXPECT_EQ(verify_signature("kestrune", signature, key).error(), error) << signature << key;
    }
    EXPECT_EQ(verify_signature("Kestrune", SIGNATURE, KEY).error(), SignatureError::Mismatch);
}

} // namespace
} // namespace torvyn
