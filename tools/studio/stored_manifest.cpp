/*
 * Writes a release as signed JSON and reads part of it back. For writing, the file list becomes
 * text, the text a digest and the digest a signature, and all of them go into one manifest.
 * Reading fills in few fields, so the sizes, chunks and patches of a release read this way say
 * nothing about the stored one.
 */
#include "studio/stored_manifest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/build_settings.h"
#include "base/digest.h"
#include "platform/files.h"
#include "studio/signer.h"

namespace torvyn::studio {
namespace {

// The order of the keys is part of the signed text.
using Json = nlohmann::ordered_json;

template <typename T>
Json value_or_null(const std::optional<T>& value) {
    // An empty Json is null, so the key stays in the text with the value null.
    return value ? Json(*value) : Json();
}

Json describe_file(const ReleaseFile& file) {
    // A file without patches must say []; a default Json would say null.
    Json patches = Json::array();
    for (const ReleasePatch& patch : file.patches) {
        patches.push_back({{"from", value_or_null(patch.from)},
                           {"sha256", patch.sha256},
                           {"size", patch.size},
                           {"chunks", patch.chunks}});
    }
    return {
        {"path", file.path},
        {"size", file.size},
        {"sha256", file.sha256},
        {"chunks", file.chunks},
        {"executable", file.executable},
        {"patches", std::move(patches)},
    };
}

Json describe_notes(const std::vector<Notes>& notes) {
    Json sections = Json::array();
    for (const Notes& section : notes) {
        // The library takes a braced list of pairs that each start with a string as an object, so
        // this adds one object and not nested arrays.
        sections.push_back({{"title", section.title}, {"items", section.items}});
    }
    return sections;
}

} // namespace

IoResult<void> write_manifest(const Store& store, const Release& release,
                              const ReleaseOptions& options) {
    Json files = Json::array();
    for (const ReleaseFile& file : release.files) {
        files.push_back(describe_file(file));
    }
    // The digest is of the files array alone, in dump()'s compact form, so a reordered key in
    // describe_file changes it. It has to be taken before the array is moved into the manifest.
    const std::string digest = hash_bytes(files.dump());

    const Json manifest = {
        {"format", 1},
        {"game", options.game},
        {"platform", PLATFORM_ID},
        {"version", release.version},
        {"build", release.build},
        {"launch", release.launch},
        {"arguments", value_or_null(options.arguments)},
        {"notes", describe_notes(options.notes)},
        {"chunk_size", options.chunk_size},
        {"total_size", release.total_size},
        {"files", std::move(files)},
        {"manifest_sha256", digest},
        {"object_url", fmt::format("{}objects/{}/", SITE_MARK, GRANT_MARK)},
        {"signature", sign(digest)},
    };
    // The object address is stored with its marks still in it, in the form that
    // Site::send_document fills in. Filling them in leaves the digest valid, as the address is not
    // part of the files array.
    return write_whole(store.manifest_path(options.game), manifest.dump());
}

std::optional<Release> read_latest_release(const Store& store, std::string_view game) {
    const auto text = system_files().read(store.manifest_path(game));
    if (!text) return std::nullopt;
    try {
        const Json manifest = Json::parse(*text);
        // A missing key or a value of the wrong type throws here, as broken JSON does above, and
        // the caller gets the same empty result as for a game without a manifest.
        Release release{.version = manifest.at("version"), .build = manifest.at("build")};
        for (const Json& entry : manifest.at("files")) {
            ReleaseFile& file = release.files.emplace_back();
            entry.at("path").get_to(file.path);
            entry.at("sha256").get_to(file.sha256);
        }
        return release;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

} // namespace torvyn::studio
