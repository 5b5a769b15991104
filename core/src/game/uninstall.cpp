#include "game/uninstall.h"

#include "downloader/install_folder.h"

namespace torvyn {
namespace {

/// Empties the folder of all but the file `kept` and the folders that lead to it.
IoResult<void> remove_all_but(const Path& folder, const Path& kept, FileSystem& files) {
    // Listing a link would lead out of the install folder.
    if (TRY(files.examine(folder)).kind != FileKind::Folder) return {};
    for (const FolderEntry& entry : TRY(files.list(folder))) {
        const Path path = folder / entry.name;
        if (is_within(kept, path)) {
            TRY(remove_all_but(path, kept, files));
        } else {
            TRY(entry.status.kind == FileKind::Folder ? files.remove_tree(path)
                                                      : files.remove_file(path));
        }
    }
    return {};
}

} // namespace

DownloadResult<void> uninstall_game(const Path& install_folder, std::string_view folder_name,
                                    FileSystem& files) {
    const Path folder = drop_final_separator(install_folder);
    const Path record = record_path(folder);
    if (!has_folder_name(folder, folder_name) || !files.is_file(record)) {
        return fail(make_io_error("not a client install"));
    }
    TRY(remove_all_but(folder, record, files).map_error(map_io_error));
    return files.remove_tree(folder).map_error(map_io_error);
}

} // namespace torvyn
