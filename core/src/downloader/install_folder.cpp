#include "downloader/install_folder.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "base/text.h"
#include "manifest/paths.h"

namespace torvyn {
namespace {

/// The paths from just below `root` down to `folder`, which lies within it.
std::vector<Path> list_levels(const Path& root, const Path& folder) {
    std::vector<Path> levels;
    Path level = root;
    for (const Path& part : folder.lexically_relative(root)) {
        if (part != ".") levels.push_back(level /= part);
    }
    return levels;
}

DownloadResult<void> make_own_folder(const Path& folder, FileSystem& files) {
    const auto kind = files.find_kind(folder);
    if (kind == FileKind::Folder) return {};
    if (kind) TRY(files.remove_file(folder).map_error(map_io_error));
    return files.create_folder(folder).map_error(map_io_error);
}

bool is_own_file(const Path& path, const FileStatus& status, FileSystem& files) {
    return status.kind == FileKind::File && !status.read_only &&
           files.count_links(path).value_or(0) == 1;
}

DownloadResult<void> remove_entry(const Path& path, FileKind kind, FileSystem& files) {
    // The tree goes without passing through the links in it.
    if (kind == FileKind::Folder) return files.remove_tree(path).map_error(map_io_error);
    return files.remove_file(path).map_error(map_io_error);
}

/// Moves a folder that cannot be removed, such as one with a file that another program holds open,
/// out of the way of the launcher's own file within the same folder: a rename needs no walk.
/// Clearing the staging folder takes it with the rest once nothing holds it.
DownloadResult<void> set_aside(const Path& path, FileSystem& files) {
    constexpr int max_tries = 16;
    for (int number = 1; number <= max_tries; ++number) {
        const Path aside = with_suffix(path, fmt::format(".set-aside-{}", number));
        if (files.exists(aside)) continue;
        return files.move(path, aside).map_error(map_io_error);
    }
    return fail(make_io_error("no name to set a folder aside"));
}

/// Whatever stands at the name of one of the launcher's own files goes out of its way.
DownloadResult<void> clear_own_name(const Path& path, FileKind kind, FileSystem& files) {
    auto removed = remove_entry(path, kind, files);
    if (removed || kind != FileKind::Folder) return removed;
    if (!files.exists(path)) return {};
    return set_aside(path, files);
}

} // namespace

Path append_game_folder(const Path& parent, std::string_view folder_name) {
    if (has_folder_name(parent, folder_name)) return drop_final_separator(parent);
    return parent / to_path(folder_name);
}

bool has_folder_name(const Path& folder, std::string_view folder_name) {
    return equals_ignoring_ascii_case(
        to_text(drop_final_separator(folder).filename()), folder_name);
}

Path record_path(const Path& install_folder) {
    return install_folder / CLIENT_FOLDER / "installed.json";
}

Path staging_dir(const Path& install_folder) {
    return install_folder / CLIENT_FOLDER / "staging";
}

Path object_path(const Path& install_folder, std::string_view sha256) {
    return staging_dir(install_folder) / sha256;
}

Path sidecar_path(const Path& object) {
    return with_suffix(object, ".chunks");
}

DownloadResult<Path> locate_game_file(const Path& install_folder, std::string_view manifest_path) {
    // Such a file would overwrite the record, or be deleted with the staging folder.
    if (enters_client_folder(manifest_path)) return fail(make_io_error("reserved path"));
    return join_manifest_path(install_folder, manifest_path).map_error(make_io_error);
}

DownloadResult<void> ensure_install_folder(const Path& install_folder, FileSystem& files) {
    TRY(files.create_folders(install_folder).map_error(map_io_error));
    if (files.find_kind(install_folder) == FileKind::Folder) return {};
    return fail(make_io_error("install folder is not a plain folder"));
}

DownloadResult<void> ensure_client_folder(const Path& install_folder, FileSystem& files) {
    return make_own_folder(install_folder / CLIENT_FOLDER, files);
}

DownloadResult<void> ensure_staging_folder(const Path& install_folder, FileSystem& files) {
    TRY(ensure_client_folder(install_folder, files));
    return make_own_folder(staging_dir(install_folder), files);
}

DownloadResult<void> ensure_plain_folders(const Path& root, const Path& folder, FileSystem& files) {
    if (!is_within(folder, root)) return fail(make_io_error("outside root"));
    for (const Path& level : list_levels(root, folder)) {
        const auto kind = files.find_kind(level);
        if (!kind) {
            TRY(files.create_folder(level).map_error(map_io_error));
        } else if (kind != FileKind::Folder) {
            return fail(make_io_error("unexpected folder"));
        }
    }
    return {};
}

bool are_plain_folders(const Path& root, const Path& folder, FileSystem& files) {
    return is_within(folder, root) &&
           std::ranges::all_of(list_levels(root, folder), [&](const Path& level) {
               return files.find_kind(level) == FileKind::Folder;
           });
}

std::optional<FileStatus> examine_plain_file(const Path& path, FileSystem& files) {
    const auto status = files.examine(path);
    if (!status || status->kind != FileKind::File) return std::nullopt;
    return *status;
}

std::optional<FileStatus> examine_own_file(const Path& path, FileSystem& files) {
    const auto status = files.examine(path);
    if (!status || !is_own_file(path, *status, files)) return std::nullopt;
    return *status;
}

DownloadResult<void> discard_foreign_entry(const Path& path, FileSystem& files) {
    TRY(find_own_file(path, files));
    return {};
}

DownloadResult<std::optional<FileStatus>> find_own_file(const Path& path, FileSystem& files) {
    const auto status = files.examine(path);
    if (!status) return std::nullopt;
    if (is_own_file(path, *status, files)) return *status;
    TRY(clear_own_name(path, status->kind, files));
    return std::nullopt;
}

DownloadResult<void> remove_entry(const Path& path, FileSystem& files) {
    const auto status = files.examine(path);
    return status ? remove_entry(path, status->kind, files) : DownloadResult<void>();
}

DownloadResult<std::unique_ptr<File>>
open_own_file(const Path& path, OpenMode mode, FileSystem& files) {
    TRY(discard_foreign_entry(path, files));
    auto opened = files.open_plain(path, mode);
    if (opened || opened.error().kind != IoErrorKind::NotPlain) {
        return std::move(opened).map_error(map_io_error);
    }
    if (const auto status = files.examine(path)) TRY(clear_own_name(path, status->kind, files));
    if (mode == OpenMode::Read || mode == OpenMode::Update)
        return fail(map_io_error(opened.error()));
    return files.open_plain(path, mode).map_error(map_io_error);
}

void remove_object(const Path& object, FileSystem& files) {
    files.remove_file(object).ignore();
    files.remove_file(sidecar_path(object)).ignore();
}

void remove_staging(const Path& install_folder, FileSystem& files) {
    const Path staging = staging_dir(install_folder);
    if (files.find_kind(staging.parent_path()) != FileKind::Folder) return;
    files.remove_tree(staging).ignore();
}

void remove_unfinished_work(const Path& install_folder, FileSystem& files) {
    if (files.find_kind(record_path(install_folder).parent_path()) != FileKind::Folder) return;
    remove_staging(install_folder, files);
    files.remove_file(get_partial_path(record_path(install_folder))).ignore();
}

} // namespace torvyn
