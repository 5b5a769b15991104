/*
 * Publishes game releases, launcher builds and the client policy as files in the store. A release
 * goes through fixed steps: collect and sort the paths, choose the launch file, store each file,
 * offer patches, and write the manifest. Patches are built from stored objects, so they need the
 * files stored first. What refers to other files is written after them, so a failure on the way
 * leaves no manifest or feed that names something not yet stored.
 */
#include "studio/publisher.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/build_settings.h"
#include "base/digest.h"
#include "base/text.h"
#include "platform/files.h"
#include "studio/objects.h"
#include "studio/signer.h"
#include "studio/stored_manifest.h"

namespace torvyn::studio {
namespace {

/// Adds the path of every file below the folder, with `prefix` before it.
IoResult<void> collect_paths(const Path& folder, const std::string& prefix,
                             std::vector<std::string>& paths) {
    // Paths are joined with '/' on every platform, and folders themselves are not listed, so an
    // empty folder leaves no trace in the release.
    for (const FolderEntry& entry : TRY(system_files().list(folder))) {
        const std::string path = prefix + to_text(entry.name);
        if (entry.status.kind == FileKind::Folder) {
            TRY(collect_paths(folder / entry.name, path + '/', paths));
        } else {
            paths.push_back(path);
        }
    }
    return {};
}

IoResult<std::string> choose_launch(const std::vector<std::string>& paths,
                                    const std::string& wanted) {
    // A wanted path must match exactly and still end in ".exe". Without one the first match wins,
    // which depends on the caller having sorted the paths.
    const auto found = std::ranges::find_if(paths, [&](const std::string& path) {
        return ends_with_ignoring_ascii_case(path, ".exe") && (wanted.empty() || path == wanted);
    });
    if (found == paths.end()) {
        return fail(IoError{IoErrorKind::NotFound, "the release has no .exe file to launch"});
    }
    return *found;
}

IoResult<void> offer_patch(const Store& store, ReleaseFile& file,
                           const std::optional<std::string>& from, std::uint64_t chunk_size) {
    // Reads the target back from the store by its digest, so `store_file` must have run for this
    // file.
    const std::string target = TRY(system_files().read(store.object_path(file.sha256)));
    std::string base;
    if (from) base = TRY(system_files().read(store.object_path(*from)));
    Object patch = TRY(store_patch(store, base, target, chunk_size));
    // A patch that saves nothing is left out of the release, though its object is already in the
    // store by then.
    if (patch.size < file.size) file.patches.push_back({std::move(patch), from});
    return {};
}

IoResult<void> offer_patches(const Store& store, Release& release, const ReleaseOptions& options) {
    std::map<std::string, std::string> bases;
    if (options.delta_patches) {
        // This has to happen before the new manifest is written, while the latest release is still
        // the previous one. If none can be read, there are no bases and so no deltas.
        const Release previous = read_latest_release(store, options.game).value_or(Release{});
        for (const ReleaseFile& file : previous.files) {
            bases[file.path] = file.sha256;
        }
    }
    for (ReleaseFile& file : release.files) {
        const auto base = bases.find(file.path);
        // New files have no base and unchanged files need no patch. A renamed file counts as new,
        // since bases are looked up by path.
        if (base != bases.end() && base->second != file.sha256) {
            TRY(offer_patch(store, file, base->second, options.chunk_size));
        }
        // Comes after the delta to keep the order that `ReleaseFile::patches` promises.
        if (options.whole_patches) TRY(offer_patch(store, file, std::nullopt, options.chunk_size));
    }
    return {};
}

} // namespace

IoResult<Release> publish_release(const Store& store, const Path& source,
                                  const ReleaseOptions& options) {
    std::vector<std::string> paths;
    TRY(collect_paths(source, "", paths));
    // Gives the same order whatever order the folders are listed in; `Release::files` and the
    // default launch file rely on it.
    std::ranges::sort(paths);

    Release release{.version = options.version,
                    .build = options.build.empty() ? options.version : options.build};
    release.launch = TRY(choose_launch(paths, options.launch));
    for (const std::string& path : paths) {
        const Path file = source / to_path(path).make_preferred();
        Object object = TRY(store_file(store, file, options.chunk_size));
        // The size is added before the object is moved into the list. The total counts whole
        // files, not patches.
        release.total_size += object.size;
        release.files.push_back({std::move(object), path, path == release.launch, {}});
    }
    TRY(offer_patches(store, release, options));
    TRY(write_manifest(store, release, options));
    return release;
}

IoResult<LauncherBuild>
publish_launcher(const Store& store, std::string_view executable, const LauncherOptions& options) {
    // The signature covers this digest rather than the executable's bytes.
    const std::string digest = hash_bytes(executable);
    LauncherBuild build{
        .address = fmt::format("torvyn-client/TorvynClient-{}.exe", options.version),
        .sha256 = digest,
        .signature = sign(digest),
        .size = executable.size(),
    };
    nlohmann::json feed = {{"version", options.version}, {"notes", options.notes}};
    // The feed is built anew and replaces the old one, so it lists this one build for this one
    // platform.
    feed["platforms"][std::string(PLATFORM_ID)] = {
        {"url", std::string(SITE_MARK) + build.address},
        {"sha256", build.sha256},
        {"signature", build.signature},
        {"size", build.size},
    };
    TRY(write_whole(store.site_path(build.address), executable));
    TRY(write_whole(store.site_path(UPDATE_FEED_ADDRESS), feed.dump(2)));
    return build;
}

IoResult<void> publish_policy(const Store& store, const PolicyOptions& options) {
    nlohmann::json policy = {{"notes", options.notes}};
    // Without a minimum the key is absent rather than null or empty.
    if (options.minimum) policy["minimum"] = *options.minimum;
    return write_whole(store.site_path(POLICY_ADDRESS), policy.dump(2));
}

} // namespace torvyn::studio
