#include "downloader/install_record.h"

#include "base/json_record.h"
#include "downloader/install_folder.h"
#include "manifest/paths.h"

namespace torvyn {

template <>
inline constexpr auto json::layout<InstalledFile> = json::Fields{
    json::required("path", &InstalledFile::path),
    json::required("size", &InstalledFile::size),
    json::required("sha256", &InstalledFile::sha256),
    json::required("modified", &InstalledFile::modified),
};

template <>
inline constexpr auto json::layout<Installed> = json::Fields{
    json::required("version", &Installed::version),
    json::required("build", &Installed::build),
    json::required("launch", &Installed::launch),
    json::nullable("arguments", &Installed::arguments),
    json::required("complete", &Installed::complete),
    json::required("files", &Installed::files),
};

std::optional<Installed> read_installed(const Path& install_folder, FileSystem& files) {
    const auto text = files.read(record_path(install_folder));
    return text ? json::from_text<Installed>(*text) : std::nullopt;
}

std::optional<Installed> read_complete_installed(const Path& install_folder, FileSystem& files) {
    auto record = read_installed(install_folder, files);
    if (!record || !record->complete || record->build.empty()) return std::nullopt;
    return record;
}

DownloadResult<void> write_installed(const Path& install_folder, const Installed& record,
                                     const Machine& machine) {
    FileSystem& files = machine.files;
    const Path path = record_path(install_folder);
    const Path partial = get_partial_path(path);
    const auto text = json::to_pretty_text(record);
    if (!text) stop_program("an install record holds no path, so it can always be written");

    TRY(files.create_folders(install_folder).map_error(map_io_error));
    TRY(ensure_client_folder(install_folder, files));
    {
        const auto written = TRY(open_own_file(partial, OpenMode::Replace, files));
        TRY(written->write(*text).map_error(map_io_error));
        TRY(written->flush().map_error(map_io_error));
    }
    return move_replacing(partial, path, machine);
}

InstalledIndex::InstalledIndex(const Path& install_folder, FileSystem& files)
    : record_(read_installed(install_folder, files)) {
    if (record_ && record_->complete) rows_ = index_by_path_key(record_->files);
}

std::optional<std::string>
InstalledIndex::vouch_for(std::string_view path, const FileStatus& status) const {
    const auto found = rows_.find(make_path_key(path));
    if (found == rows_.end()) return std::nullopt;
    const InstalledFile& row = *found->second;
    if (row.size != status.size || row.modified != status.modified) return std::nullopt;
    return row.sha256;
}

} // namespace torvyn
