#include "game/uninstall.h"

#include "downloader/install_folder.h"

namespace torvyn {
namespace {

/// Empties the folder of all but the file `kept` and the folders that lead to it. It goes on past
/// what cannot go, and gives the first such failure.
IoResult<void> remove_all_but(const Path& folder, const Path& kept, FileSystem& files) {
    // Listing a link would lead out of the install folder.
    if (TRY(files.examine(folder)).kind != FileKind::Folder) return {};
    // The folder goes too, so a mark that keeps its entries from going is taken off.
    if (const auto held = files.open_folder(folder)) (*held)->make_writable().ignore();
    IoResult<void> first_failure;
    for (const FolderEntry& entry : TRY(files.list(folder))) {
        const Path path = folder / entry.name;
        IoResult<void> removed;
        if (is_within(kept, path)) {
            removed = remove_all_but(path, kept, files);
        } else {
            removed = entry.status.kind == FileKind::Folder ? files.remove_tree(path)
                                                            : files.remove_file(path);
        }
        if (!removed && first_failure) first_failure = std::move(removed);
    }
    return first_failure;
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
