#include "support/faulty_files.h"

namespace torvyn::test {

class FaultyFiles::OpenFile final : public File {
public:
    OpenFile(const FaultyFiles& files, Path path, std::unique_ptr<File> file)
        : files_(files), path_(std::move(path)), file_(std::move(file)) {}

    IoResult<std::size_t> read(std::span<char> buffer) override {
        TRY(files_.ask_hook("read", path_));
        return file_->read(buffer);
    }

    IoResult<void> write(std::string_view bytes) override {
        TRY(files_.ask_hook("write", path_));
        return file_->write(bytes);
    }

    IoResult<void> seek(std::uint64_t offset) override {
        TRY(files_.ask_hook("seek", path_));
        return file_->seek(offset);
    }

    IoResult<void> resize(std::uint64_t size) override {
        TRY(files_.ask_hook("resize", path_));
        return file_->resize(size);
    }

    IoResult<void> flush() override {
        TRY(files_.ask_hook("flush", path_));
        return file_->flush();
    }

    IoResult<FileId> identify() override {
        TRY(files_.ask_hook("identify", path_));
        return file_->identify();
    }

private:
    const FaultyFiles& files_;
    Path path_;
    std::unique_ptr<File> file_;
};

class FaultyFiles::OpenFolder final : public Folder {
public:
    OpenFolder(const FaultyFiles& files, Path path, std::unique_ptr<Folder> folder)
        : files_(files), path_(std::move(path)), folder_(std::move(folder)) {}

    IoResult<std::vector<FolderEntry>> list() override {
        TRY(files_.ask_hook("list", path_));
        return folder_->list();
    }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& name) override {
        TRY(files_.ask_hook("open_folder", path_ / name));
        return std::make_unique<OpenFolder>(files_, path_ / name, TRY(folder_->open_folder(name)));
    }

    IoResult<void> remove_file(const Path& name) override {
        TRY(files_.ask_hook("remove_file", path_ / name));
        return folder_->remove_file(name);
    }

    IoResult<void> remove_empty_folder(const Path& name) override {
        TRY(files_.ask_hook("remove_empty_folder", path_ / name));
        return folder_->remove_empty_folder(name);
    }

private:
    const FaultyFiles& files_;
    Path path_;
    std::unique_ptr<Folder> folder_;
};

IoResult<void> fault(IoErrorKind kind) {
    return fail(make_error_of_kind(kind));
}

void FaultyFiles::fail_always(std::string operation, IoErrorKind kind, std::string path_ending) {
    hook = [operation = std::move(operation), kind,
            ending = std::move(path_ending)](std::string_view asked, const Path& path) {
        return asked == operation && to_text(path).ends_with(ending)
                   ? fault(kind)
                   : IoResult<void>();
    };
}

IoResult<void> FaultyFiles::ask_hook(std::string_view operation, const Path& path) const {
    return hook ? hook(operation, path) : IoResult<void>();
}

IoResult<void> FaultyFiles::guard_read_only(const Path& path) const {
    if (!honours_read_only) return {};
    const auto status = system_files().examine(path);
    const bool refuses = status && status->kind == FileKind::File && status->read_only;
    return refuses ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
}

IoResult<std::unique_ptr<File>>
FaultyFiles::wrap(const Path& path, IoResult<std::unique_ptr<File>> file) {
    return std::make_unique<OpenFile>(*this, path, TRY(std::move(file)));
}

IoResult<std::unique_ptr<File>> FaultyFiles::open(const Path& path, OpenMode mode) {
    TRY(ask_hook("open", path));
    if (mode != OpenMode::Read) TRY(guard_read_only(path));
    return wrap(path, system_files().open(path, mode));
}

IoResult<std::unique_ptr<File>> FaultyFiles::open_plain(const Path& path, OpenMode mode) {
    TRY(ask_hook("open", path));
    if (mode != OpenMode::Read) TRY(guard_read_only(path));
    return wrap(path, system_files().open_plain(path, mode));
}

IoResult<std::unique_ptr<Folder>> FaultyFiles::open_folder(const Path& folder) {
    TRY(ask_hook("open_folder", folder));
    return std::make_unique<OpenFolder>(*this, folder, TRY(system_files().open_folder(folder)));
}

IoResult<DiskSpace> FaultyFiles::measure_volume(const Path& path) {
    TRY(ask_hook("measure_volume", path));
    const DiskSpace space = TRY(system_files().measure_volume(path));
    return DiskSpace{.free = free_space.value_or(space.free), .total = space.total};
}

IoResult<FileStatus> FaultyFiles::examine(const Path& path) {
    TRY(ask_hook("examine", path));
    return system_files().examine(path);
}

IoResult<FileStatus> FaultyFiles::examine_target(const Path& path) {
    TRY(ask_hook("examine_target", path));
    return system_files().examine_target(path);
}

IoResult<std::uint64_t> FaultyFiles::count_links(const Path& path) {
    TRY(ask_hook("count_links", path));
    return system_files().count_links(path);
}

IoResult<FileId> FaultyFiles::identify(const Path& path) {
    TRY(ask_hook("identify", path));
    return system_files().identify(path);
}

IoResult<std::vector<FolderEntry>> FaultyFiles::list(const Path& folder) {
    TRY(ask_hook("list", folder));
    return system_files().list(folder);
}

IoResult<Path> FaultyFiles::resolve(const Path& path) {
    TRY(ask_hook("resolve", path));
    return system_files().resolve(path);
}

IoResult<std::uint64_t> FaultyFiles::measure_allocation(const Path& file) {
    TRY(ask_hook("measure_allocation", file));
    return system_files().measure_allocation(file);
}

IoResult<void> FaultyFiles::create_folder(const Path& folder) {
    TRY(ask_hook("create_folder", folder));
    return system_files().create_folder(folder);
}

IoResult<void> FaultyFiles::move(const Path& from, const Path& to) {
    TRY(ask_hook("move", to));
    TRY(guard_read_only(to));
    return system_files().move(from, to);
}

IoResult<void> FaultyFiles::copy(const Path& from, const Path& to) {
    TRY(ask_hook("copy", to));
    TRY(guard_read_only(to));
    return system_files().copy(from, to);
}

IoResult<void> FaultyFiles::remove_file(const Path& path) {
    TRY(ask_hook("remove_file", path));
    return system_files().remove_file(path);
}

IoResult<void> FaultyFiles::remove_empty_folder(const Path& folder) {
    TRY(ask_hook("remove_empty_folder", folder));
    return system_files().remove_empty_folder(folder);
}

IoResult<void> FaultyFiles::make_executable(const Path& file) {
    TRY(ask_hook("make_executable", file));
    return system_files().make_executable(file);
}

IoResult<void> FaultyFiles::make_writable(const Path& file) {
    TRY(ask_hook("make_writable", file));
    return system_files().make_writable(file);
}

} // namespace torvyn::test
