/*
 * Changes one piece of text in a signed sample manifest and checks whether it can still be read
 * and whether its signature holds. read_changed() makes the change, parses the text and reads the
 * manifest; verify_manifest_signature() compares the file list with the digest in the manifest and
 * checks the signature of that digest. A changed list is caught by the digest, and a digest
 * renewed to fit it by the signature.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "manifest/verification.h"

namespace torvyn {
namespace {

// Hashed and signed with the openssl command. Unlike the signed text, this one has blanks, keys in
// another order, an unknown key and defaults left out. <a> stands for 64 times that letter.
constexpr std::string_view KEY = "a3pwO3xrYfT55NBCkKZyH4Cz4JW8YQbzwifF297JR/w=";
// Files may be objects with keys or arrays in a fixed order, and the sample has one of each. The
// sizes add up, 7 + 1048577 = 1048584, and the second file is one byte longer than a chunk, hence
// its 2 chunk hashes.
constexpr std::string_view SIGNED_MANIFEST = R"({
  "format": 1, "version": "1", "build": "1", "launch": "Game.exe", "chunk_size": 1048576,
  "total_size": 1048584, "object_url": "https://objects.test/",
  "files": [
    {"executable": true, "sha256": "<a>", "size": 7, "path": "Game.exe", "comment": "skipped"},
    ["Data/World (1).pak", 1048577, "<b>", ["<a>", "<c>"], false, [
      {"from": "<a>", "sha256": "<c>", "size": 20},
      {"sha256": "<c>", "size": 30, "chunks": ["<c>"]}]]],
  "manifest_sha256": "a1c1ed24b78c8ad616afacf18cd75d3d0a41af276d41ede60badb16d74a186fa",
  "signature":
    "D3n79YfW19oCataLaxP7BnSBoS7nKGPWhRvfBq68X6abT2bCXiho188xXZDNiatETh3Lu102UGGaJfaucAVtCQ=="
})";

std::optional<Manifest> read_changed(std::string_view from, std::string_view to) {
    // The change comes before the letters are filled in, so that it can name a hash as <b>.
    std::string text = replace_all(SIGNED_MANIFEST, from, to);
    for (const char letter : {'a', 'b', 'c'}) {
        text = replace_all(text, std::string{'<', letter, '>'}, std::string(64, letter));
    }
    // The changed text must still be valid JSON, as value() needs a parsed result. Only a refusal
    // by read_manifest() comes back empty.
    return read_manifest(json::parse(text).value());
}

struct Change {
    std::string_view from;
    std::string_view to;
    std::string_view message;
};

TEST(ManifestSignature, CoversTheFileListAndNothingElse) {
    constexpr std::string_view differs = "manifest files differ from signed digest";
    // The first two rows change text outside the file list. The last three concern the base64
    // text: CR== sets bits that must be zero before the padding, CQ lacks its padding, and without
    // the last group 84 characters remain, which make 63 bytes.
    const Change changes[] = {
        {"skipped", "not signed", ""},
        {"objects.test", "mirror.test", ""},
        {"World", "world", differs},
        {"\"size\": 7", "\"size\": 8", differs},
        {"<b>", "<c>", differs},
        {"true", "false", differs},
        {R"(["<a>", "<c>"])", R"(["<c>", "<a>"])", differs},
        {R"("from": "<a>",)", "", differs},
        {"signature", "unknown", "manifest is unsigned"},
        {"D3n7", "D3n8", "manifest signature verification failed"},
        {"CQ==", "CR==", "invalid signature encoding"},
        {"CQ==", "CQ", "invalid signature encoding"},
        {"CQ==", "", "signature must be 64 bytes"},
    };
    for (const auto& [from, to, message] : changes) {
        const auto verified = verify_manifest_signature(read_changed(from, to).value(), KEY);
        EXPECT_EQ(verified ? "" : verified.error(), message) << from;
    }
}

TEST(ManifestSignature, DoesNotHoldForAChangedListWithItsOwnDigest) {
    Manifest forged = read_changed("<b>", "<c>").value();
    // The list and the digest now agree, but the signature still belongs to the old digest.
    forged.manifest_sha256 = hash_file_list(forged.files);
    EXPECT_EQ(
        verify_manifest_signature(forged, KEY).error(), "manifest signature verification failed");
}

TEST(ManifestReading, RefusesAMissingKeyOrAValueOfTheWrongKind) {
    // Renaming total_size amounts to leaving it out, since an unknown key is skipped.
    const Change changes[] = {
        {"\"format\": 1", "\"format\": 1.0"},
        {"\"size\": 7", "\"size\": -1"},
        {"true", "null"},
        {R"("chunks": ["<c>"])", R"("chunks": null)"},
        {"total_size", "totalSize"},
    };
    for (const Change& change : changes) {
        EXPECT_FALSE(read_changed(change.from, change.to)) << change.to;
    }
}

} // namespace
} // namespace torvyn
