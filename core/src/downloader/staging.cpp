#include "downloader/staging.h"

#include <unordered_set>

#include "downloader/install_folder.h"
#include "downloader/patch.h"
#include "downloader/patch_choice.h"

namespace torvyn {
namespace {

struct PlannedPatch {
    const FileEntry* file = nullptr;
    const Patch* patch = nullptr;
};

using PatchPlan = std::vector<PlannedPatch>;

struct DownloadPlan {
    std::vector<ObjectJob> jobs;
    PatchPlan patches;
    /// The size of the files that the patches will make.
    std::uint64_t extra_bytes = 0;
};

/// For a `FileEntry` or a `Patch`.
ObjectJob make_job(const auto& object, const Manifest& manifest) {
    return new_object_job(object.sha256, object.size, object.chunks, manifest.chunk_size);
}

/// A file that an earlier run fetched or rebuilt waits under its own name, and needs no patch. The
/// download proves its bytes.
bool waits_in_staging(const InstallPass& pass, const FileEntry& file) {
    const Path object = object_path(pass.folder, file.sha256);
    const auto status = examine_own_file(object, pass.machine.files);
    return status && status->size == file.size;
}

DownloadResult<DownloadPlan> plan_download(const InstallPass& pass, const NeededFiles& needed) {
    std::unordered_set<std::string_view> object_names;
    NeededFiles distinct;
    for (const FileEntry* file : needed) {
        if (object_names.insert(file->sha256).second) distinct.push_back(file);
    }

    const InstalledIndex index(pass.folder, pass.machine.files);
    DownloadPlan plan;
    for (const FileEntry* file : distinct) {
        TRY(pass.control.check());
        // Only a file that a patch could make needs a look in staging first.
        if (file->patches.empty() || waits_in_staging(pass, *file)) {
            plan.jobs.push_back(make_job(*file, pass.manifest));
            continue;
        }
        const Patch* patch = choose_patch(*file, TRY(base_file_hash(pass, *file, index)));
        // A patch is deleted once it is used, so its object must serve nothing else.
        if (patch != nullptr && file->size <= MAX_PATCHED_BYTES &&
            object_names.insert(patch->sha256).second) {
            plan.jobs.push_back(make_job(*patch, pass.manifest));
            plan.patches.push_back({.file = file, .patch = patch});
            plan.extra_bytes += file->size;
        } else {
            plan.jobs.push_back(make_job(*file, pass.manifest));
        }
    }
    return plan;
}

/// Gives the jobs for the files whose patches proved unusable.
DownloadResult<std::vector<ObjectJob>>
apply_patches(const InstallPass& pass, const PatchPlan& plan) {
    std::vector<ObjectJob> fallbacks;
    for (std::size_t done = 0; const auto& [file, patch] : plan) {
        TRY(pass.control.check());
        pass.report(count_items(TransferPhase::Verifying, done++, plan.size()));
        const bool rebuilt = TRY(apply_patch(pass, *file, *patch));
        if (!rebuilt) fallbacks.push_back(make_job(*file, pass.manifest));
    }
    return fallbacks;
}

} // namespace

DownloadResult<void> stage_files(const InstallPass& pass, const NeededFiles& needed,
                                 const Connection& connection) {
    TRY(ensure_install_folder(pass.folder, pass.machine.files));
    TRY(ensure_staging_folder(pass.folder, pass.machine.files));

    const DownloadPlan plan = TRY(plan_download(pass, needed));
    TRY(download_objects(pass, plan.jobs, connection, plan.extra_bytes));
    const auto fallbacks = TRY(apply_patches(pass, plan.patches));
    if (!fallbacks.empty()) TRY(download_objects(pass, fallbacks, connection));
    return pass.control.check();
}

} // namespace torvyn
