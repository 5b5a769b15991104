#include "downloader/check.h"

#include "downloader/file_hash.h"
#include "downloader/folder_listings.h"
#include "downloader/install_folder.h"
#include "downloader/install_record.h"

namespace torvyn {
namespace {

DownloadResult<bool> is_in_place(const InstallPass& pass, const FileEntry& file,
                                 const InstalledIndex& index, FolderListings& listings,
                                 bool verify) {
    const Path target = TRY(locate_game_file(pass.folder, file.path));
    if (!listings.may_hold(target)) return false;
    const auto status = examine_plain_file(target, pass.machine.files);
    if (!status || status->size != file.size) return false;
    if (!verify && index.vouch_for(file.path, *status) == file.sha256) return true;
    return TRY(hash_file(target, pass.control, pass.machine.files)) == file.sha256;
}

} // namespace

DownloadResult<NeededFiles> check_files(const InstallPass& pass, bool verify) {
    const InstalledIndex index(pass.folder, pass.machine.files);
    // A fresh install finds its folders empty, and so looks at none of its files.
    FolderListings listings(pass.machine.files);
    TransferProgress progress{
        .total = pass.manifest.total_size,
        .files_total = pass.manifest.files.size(),
        .phase = TransferPhase::Checking,
    };
    NeededFiles needed;
    for (const FileEntry& file : pass.manifest.files) {
        TRY(pass.control.check());
        pass.report(progress);
        if (!TRY(is_in_place(pass, file, index, listings, verify))) needed.push_back(&file);
        progress.done += file.size;
        ++progress.files_done;
    }
    return needed;
}

} // namespace torvyn
