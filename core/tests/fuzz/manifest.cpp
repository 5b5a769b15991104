/*
 * Reads the input as a manifest and, once validation accepts it, checks that its paths stay inside
 * the install folder, that they are distinct and that its signature is refused.
 */
#include "base/build_settings.h"
#include "fuzz_target.h"
#include "manifest/paths.h"
#include "manifest/validation.h"
#include "manifest/verification.h"

namespace torvyn::test {

void fuzz(std::string_view input) {
    const auto value = json::parse(input, json::RepeatedKeys::KeepLast);
    auto manifest = value ? read_manifest(*value) : std::nullopt;
    if (!manifest || !validate_manifest(*manifest, BUILTIN_GAME_ID, PLATFORM_ID)) return;

    const Path folder = "/games/kestrune";
    for (const FileEntry& file : manifest->files) {
        const auto path = join_manifest_path(folder, file.path);
        require(path && path->lexically_normal() == *path && is_within(*path, folder),
                "every file lies in the install folder");
    }
    // Equal keys collapse into one, so a smaller count betrays two entries for the same file.
    require(collect_path_keys(manifest->files).size() == manifest->files.size(),
            "no two entries name one file");

    // No fuzzer guesses a digest. With the right one, the signature's text gets read too.
    manifest->manifest_sha256 = hash_file_list(manifest->files);
    require(!verify_manifest_signature(*manifest, SIGNING_PUBLIC_KEY), "only the studio can sign");
}

} // namespace torvyn::test
