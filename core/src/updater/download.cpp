/*
 * Fetches a launcher build and lets it take its final name only after its digest and signature
 * have been checked. The request's pending update or a new look at the feed settles which build to
 * fetch; the body is then streamed to a partial file and hashed on the way, proved, and moved into
 * place. Progress is shared with the caller through a guarded value that changes with each piece
 * and stage. The file names made here are also read back, so that leftovers can be told by their
 * version.
 */
#include "updater/download.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/contain.h"
#include "base/digest.h"
#include "base/signature.h"
#include "base/text.h"
#include "base/version.h"
#include "platform/folders.h"

namespace torvyn {
namespace {

constexpr std::string_view BUILD_PREFIX = "TorvynClient-";
/// In the order in which an address's ending is matched. Any other ending counts as "exe".
constexpr std::array<std::string_view, 5> ARTIFACT_KINDS = {
    "tar.gz", "dmg", "AppImage", "zip", "exe"};

std::string describe_signature_error(SignatureError error) {
    switch (error) {
        case SignatureError::KeyEncoding: return "invalid updater public key";
        case SignatureError::KeyLength: return "public key must be 32 bytes";
        case SignatureError::KeyInvalid: return "invalid ed25519 key";
        case SignatureError::SignatureEncoding: return "invalid signature encoding";
        case SignatureError::SignatureLength: return "signature must be 64 bytes";
        case SignatureError::Mismatch: break;
    }
    return "update signature verification failed";
}

Result<AvailableUpdate> settle_update(const UpdateRequest& request) {
    const auto is_usable = [&](const std::optional<AvailableUpdate>& update) {
        return update && !is_version_older(update->version, request.required_version.value_or(""));
    };
    if (is_usable(request.pending)) return *request.pending;

    const UpdateCheck check = check_client_update(request.http, request.site);
    if (is_usable(check.update)) return *check.update;
    return fail("Update unavailable.");
}

Result<HttpResponse> request_build(const UpdateRequest& request, const std::string& url) {
    auto response = TRY(request.http.send({.url = url, .idle_limit = request.stall_limit})
                            .or_fail("network error downloading update"));
    if (response.is_error()) return fail("update server rejected download");
    return response;
}

/// Writes the body to the file and gives its digest.
Result<std::string> receive_build(HttpResponse& response, const Path& path,
                                  Guarded<UpdateProgress>& progress, FileSystem& files) {
    // Replace starts the file afresh, so what an interrupted download left under this name is
    // overwritten, not continued.
    const auto file = TRY(files.open(path, OpenMode::Replace).or_fail("cannot write update file"));
    Sha256 hash;
    while (true) {
        const auto piece = TRY(response.read_piece().or_fail("interrupted update download"));
        // An empty piece marks the end of the body; a broken connection is an error and has
        // already returned.
        if (piece.empty()) break;
        hash.add(piece);
        TRY(file->write(piece).or_fail("disk write error during update"));
        progress.update([&](UpdateProgress& shown) { shown.done += piece.size(); });
    }
    // Flushed before the digest is given out, so a write that fails late is reported before the
    // file can be moved to its final name.
    TRY(file->flush().or_fail("cannot flush update file"));
    return hash.finish();
}

Result<void> prove_build(std::string_view digest, const PlatformArtifact& artifact) {
    if (!equals_ignoring_ascii_case(digest, artifact.sha256)) {
        return fail("update SHA-256 mismatch");
    }
    // The signature covers the lower-case digest text. The digest computed here is passed on,
    // since the feed's may be in upper case.
    return verify_update_signature(digest, artifact.signature, SIGNING_PUBLIC_KEY);
}

void report_stage(Guarded<UpdateProgress>& progress, UpdateStage stage) {
    progress.update([&](UpdateProgress& shown) {
        // Keeps the total from falling below what has arrived. With no size known, 0 of total and
        // 5,000,000 bytes done become a total of 5,000,000.
        shown.total = std::max(shown.total, shown.done);
        shown.stage = stage;
    });
}

Result<DownloadedUpdate> download_and_prove(const UpdateRequest& request,
                                            Guarded<UpdateProgress>& progress, FileSystem& files) {
    const AvailableUpdate update = TRY(settle_update(request));
    const PlatformArtifact& artifact = update.artifact;
    const std::uint64_t listed_size = artifact.size.value_or(0);
    progress.set({.total = listed_size, .stage = UpdateStage::Downloading});

    auto response = TRY(request_build(request, artifact.url));
    // The length in the reply takes precedence over the size in the feed. Setting the whole value
    // also puts `done` back to 0, which is right only because no piece has been read yet.
    progress.set({.total = response.content_length().value_or(listed_size),
                  .stage = UpdateStage::Downloading});

    const Path folder = get_updates_dir();
    // The address contributes no text of its own, just one of the five known kinds, as in
    // "TorvynClient-2.1.0.exe".
    const Path path = folder / fmt::format("{}{}.{}", BUILD_PREFIX, update.version,
                                           get_artifact_kind(artifact.url));
    const Path partial = get_partial_path(path);
    TRY(files.create_folders(folder).or_fail("cannot create update cache directory"));
    const std::string digest = TRY(receive_build(response, partial, progress, files));

    report_stage(progress, UpdateStage::Verifying);
    if (const auto proof = prove_build(digest, artifact); !proof) {
        // A build that fails its proof is deleted at once, whereas a broken transfer leaves its
        // partial file behind for a later attempt to replace.
        files.remove_file(partial).ignore();
        return fail(proof.error());
    }

    report_stage(progress, UpdateStage::Preparing);
    TRY(files.move(partial, path).or_fail("cannot finalize verified update"));
    // The digest travels with the path because the bytes are hashed against it once more when the
    // update is applied.
    return DownloadedUpdate{.path = path, .sha256 = artifact.sha256, .version = update.version};
}

} // namespace

Result<DownloadedUpdate> download_client_update(
    const UpdateRequest& request, Guarded<UpdateProgress>& progress, FileSystem& files) {
    return contain_exceptions([&] { return download_and_prove(request, progress, files); },
                              fail("Update download failed"));
}

std::string_view get_artifact_kind(std::string_view url) {
    // A query or fragment would hide the ending: "/build.TAR.GZ?x=1" is cut to "/build.TAR.GZ" and
    // gives "tar.gz". The view returned points into the constant table, so it may outlive `url`.
    const std::string_view address = url.substr(0, url.find_first_of("?#"));
    for (const std::string_view kind : ARTIFACT_KINDS) {
        if (ends_with_ignoring_ascii_case(address, fmt::format(".{}", kind))) return kind;
    }
    return "exe";
}

Path get_updates_dir() {
    return get_config_dir() / "updates";
}

std::optional<std::string> read_build_version(const Path& name) {
    const std::string text = to_text(name);
    const std::string_view prefix = std::string_view(text).substr(0, BUILD_PREFIX.size());
    if (!is_valid_unicode(name) || !equals_ignoring_ascii_case(prefix, BUILD_PREFIX)) {
        return std::nullopt;
    }
    for (const std::string_view kind : ARTIFACT_KINDS) {
        const std::string ending = fmt::format(".{}", kind);
        // The second form is the ending of a partial file, built with the function that names it,
        // so that the two cannot drift apart.
        for (const std::string& form : {ending, to_text(get_partial_path(to_path(ending)))}) {
            // Without this the subtraction below could wrap around. "TorvynClient-2.1.0.exe" has
            // 22 characters, less 13 of prefix and 4 of ending, which leaves the 5 of "2.1.0".
            if (text.size() < prefix.size() + form.size()) continue;
            if (!ends_with_ignoring_ascii_case(text, form)) continue;
            const std::string version = text.substr(
                prefix.size(), text.size() - prefix.size() - form.size());
            if (is_three_numbers(version)) return version;
        }
    }
    return std::nullopt;
}

Result<void> verify_update_signature(std::string_view message, std::string_view signature,
                                     std::string_view public_key) {
    return verify_signature(message, trim(signature), trim(public_key))
        .map_error(describe_signature_error);
}

} // namespace torvyn
