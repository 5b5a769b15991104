#pragma once

#include <memory>
#include <string_view>

#include "downloader/download_error.h"
#include "manifest/paths.h"
#include "platform/files.h"

/// The layout of an install folder, and the guards that keep every change inside it. A plain file
/// or folder is one that is no link.
namespace torvyn {

/// The install folder in `parent`, or `parent` itself when it already bears the name.
Path append_game_folder(const Path& parent, std::string_view folder_name);

/// True when the path's last part is the name, in any ASCII letter case.
bool has_folder_name(const Path& folder, std::string_view folder_name);

Path record_path(const Path& install_folder);
Path staging_dir(const Path& install_folder);

/// Where the download or the rebuilt file with this SHA-256 waits to be placed.
Path object_path(const Path& install_folder, std::string_view sha256);
/// The list of an object's finished chunks.
Path sidecar_path(const Path& object);

/// Where a file of a release lies. Refuses an unsafe path, and one that enters `CLIENT_FOLDER`.
DownloadResult<Path> locate_game_file(const Path& install_folder, std::string_view manifest_path);

/// Creates the folder when it is missing, and refuses anything but a plain folder.
DownloadResult<void> ensure_install_folder(const Path& install_folder, FileSystem& files);

/// Makes the launcher's own folder in the install folder a plain folder, removing whatever else
/// stands at its name: a file, or a link as a link.
DownloadResult<void> ensure_client_folder(const Path& install_folder, FileSystem& files);

/// The same for the client folder and the staging folder in it.
DownloadResult<void> ensure_staging_folder(const Path& install_folder, FileSystem& files);

/// Makes every level from below `root` down to `folder` a plain folder, or fails.
DownloadResult<void> ensure_plain_folders(const Path& root, const Path& folder, FileSystem& files);

/// True when every level from below `root` down to `folder` is a plain folder already.
bool are_plain_folders(const Path& root, const Path& folder, FileSystem& files);

/// None for anything but a plain file.
std::optional<FileStatus> examine_plain_file(const Path& path, FileSystem& files);

/// None for anything but a plain, writable file with no other name, through which nothing outside
/// could be read or changed. Only the launcher's own files are worth the cost of asking.
std::optional<FileStatus> examine_own_file(const Path& path, FileSystem& files);

/// Deletes whatever stands at the name of one of the launcher's own files without being one: a
/// link, a folder with all in it, a FIFO or a device, a file with other names, or one marked
/// read-only. What they lead to is never touched. A folder that cannot go whole, as one with a file
/// that another program holds open, is moved out of the name's way within its folder.
DownloadResult<void> discard_foreign_entry(const Path& path, FileSystem& files);

/// Deletes what stands at the name as `discard_foreign_entry` does, and gives the status of the
/// launcher's own file that stays there, or none.
DownloadResult<std::optional<FileStatus>> find_own_file(const Path& path, FileSystem& files);

/// Deletes whatever stands at the name as the entry it is: a folder with all in it, anything else
/// by its name. What a link leads to is never touched. Nothing there is fine.
DownloadResult<void> remove_entry(const Path& path, FileSystem& files);

/// Opens one of the launcher's own files, judged by what it opened: what has taken the name since
/// it was examined is deleted as it is, and a file to be written is then made afresh unless the
/// mode is `Update`.
DownloadResult<std::unique_ptr<File>>
open_own_file(const Path& path, OpenMode mode, FileSystem& files);

/// Deletes an object and its sidecar as far as it can.
void remove_object(const Path& object, FileSystem& files);

/// Deletes the staging folder as far as it can.
void remove_staging(const Path& install_folder, FileSystem& files = system_files());

/// Deletes the staging folder and an unfinished record that a write left, as far as it can.
void remove_unfinished_work(const Path& install_folder, FileSystem& files);

} // namespace torvyn
