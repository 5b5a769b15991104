#include "game/uninstall.h"

#include "downloader/install_folder.h"

namespace torvyn {
namespace {

IoResult<void> remove_all_but(const Path& folder, const Path& kept, FileSystem& files) {
    // Listing a link would lead out of the install folder.
    if (TRY(files.examine(folder)).kind == FileKind::Link) return {};
    for (const FolderEntry& entry : TRY(files.list(folder))) {
        if (entry.name == kept) continue;
        const Path path = folder / entry.name;
        TRY(entry.status.kind == FileKind::Folder ? files.remove_tree(path)
                                                  : files.remove_file(path));
    }
    return {};
}

} // namespace

DownloadResult<void> uninstall_game(const Path& install_folder, std::string_view folder_name,
                                    FileSystem& files) {
    if (!has_folder_name(install_folder, folder_name) ||
        !files.is_file(record_path(install_folder))) {
        return fail(make_io_error("not a client install"));
    }
    TRY(remove_all_but(install_folder, CLIENT_FOLDER, files).map_error(map_io_error));
    remove_staging(install_folder, files);
    return files.remove_tree(install_folder).map_error(map_io_error);
}

} // namespace torvyn
