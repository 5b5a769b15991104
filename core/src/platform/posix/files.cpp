#include "platform/files.h"

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "base/units.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

using Stat = struct stat;

int to_open_flags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: break;
        case OpenMode::Write: return O_RDWR | O_CREAT;
        case OpenMode::Replace: return O_RDWR | O_CREAT | O_TRUNC;
        case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
        case OpenMode::Append: return O_RDWR | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

IoResult<Stat> read_stat(const Path& path, int flags = 0, int folder = AT_FDCWD) {
    Stat info{};
    TRY(check_call(fstatat(folder, path.c_str(), &info, flags)));
    return info;
}

FileStatus to_status(const Stat& info) {
    const std::int64_t modified = info.st_mtim.tv_sec * 1000 + info.st_mtim.tv_nsec / 1'000'000;
    FileStatus status{.modified = static_cast<std::uint64_t>(std::max<std::int64_t>(modified, 0))};
    if (S_ISLNK(info.st_mode)) {
        status.kind = FileKind::Link;
    } else if (S_ISDIR(info.st_mode)) {
        status.kind = FileKind::Folder;
    } else {
        status.size = info.st_size;
    }
    return status;
}

class PosixFile final : public File {
public:
    explicit PosixFile(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    IoResult<std::size_t> read(std::span<char> buffer) override {
        const ssize_t count = TEMP_FAILURE_RETRY(
            ::read(descriptor_.get(), buffer.data(), buffer.size()));
        TRY(check_call(count));
        return count;
    }

    IoResult<void> write(std::string_view bytes) override { return descriptor_.write(bytes); }

    IoResult<void> seek(std::uint64_t offset) override {
        return check_call(lseek(descriptor_.get(), static_cast<off_t>(offset), SEEK_SET));
    }

    IoResult<void> resize(std::uint64_t size) override {
        return check_call(ftruncate(descriptor_.get(), static_cast<off_t>(size)));
    }

    IoResult<void> flush() override { return check_call(fsync(descriptor_.get())); }

private:
    Descriptor descriptor_;
};

class PosixFiles final : public FileSystem {
public:
    IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) override {
        return std::make_unique<PosixFile>(TRY(Descriptor::open(path, to_open_flags(mode))));
    }

    IoResult<FileStatus> examine(const Path& path) override {
        return to_status(TRY(read_stat(path, AT_SYMLINK_NOFOLLOW)));
    }

    IoResult<FileStatus> examine_target(const Path& path) override {
        return to_status(TRY(read_stat(path)));
    }

    IoResult<std::uint64_t> count_links(const Path& path) override {
        return TRY(read_stat(path, AT_SYMLINK_NOFOLLOW)).st_nlink;
    }

    IoResult<std::vector<FolderEntry>> list(const Path& folder) override {
        const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
        if (!listing) return fail(make_system_error());

        std::vector<FolderEntry> entries;
        for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") continue;
            const auto info = read_stat(name, AT_SYMLINK_NOFOLLOW, dirfd(listing.get()));
            if (!info && info.error().kind != IoErrorKind::NotFound) return fail(info.error());
            if (info) entries.push_back({name, to_status(*info)});
        }
        if (errno != 0) return fail(make_system_error());
        return entries;
    }

    IoResult<Path> resolve(const Path& path) override {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) == nullptr) return fail(make_system_error());
        return Path(resolved);
    }

    IoResult<DiskSpace> measure_volume(const Path& path) override {
        struct statvfs volume {};
        TRY(check_call(statvfs(path.c_str(), &volume)));
        return DiskSpace{volume.f_bavail * volume.f_frsize, volume.f_blocks * volume.f_frsize};
    }

    IoResult<std::uint64_t> measure_allocation(const Path& file) override {
        return TRY(read_stat(file)).st_blocks * S_BLKSIZE;
    }

    IoResult<void> create_folder(const Path& folder) override {
        return check_call(mkdir(folder.c_str(), 0777));
    }

    IoResult<void> move(const Path& from, const Path& to) override {
        return check_call(rename(from.c_str(), to.c_str()));
    }

    // As on Windows, the copy keeps the last-write time, and a file is not copied onto itself.
    IoResult<void> copy(const Path& from, const Path& to) override {
        const Stat info = TRY(read_stat(from));
        if (S_ISDIR(info.st_mode)) return fail(make_system_error(EISDIR));
        const auto replaced = read_stat(to);
        if (replaced && replaced->st_dev == info.st_dev && replaced->st_ino == info.st_ino) {
            return fail(make_system_error(EBUSY));
        }

        const Descriptor source = TRY(Descriptor::open(from, O_RDONLY));
        const Descriptor target = TRY(Descriptor::open(to, O_WRONLY | O_CREAT | O_TRUNC));
        while (const ssize_t count = sendfile(target.get(), source.get(), nullptr, GIB)) {
            TRY(check_call(count));
        }
        TRY(check_call(fchmod(target.get(), info.st_mode & ACCESSPERMS)));
        const timespec times[] = {info.st_atim, info.st_mtim};
        return check_call(futimens(target.get(), times));
    }

    IoResult<void> remove_file(const Path& path) override {
        return check_call(unlink(path.c_str()));
    }

    IoResult<void> remove_empty_folder(const Path& folder) override {
        return check_call(rmdir(folder.c_str()));
    }

    IoResult<void> make_executable(const Path& file) override {
        const mode_t mode = TRY(read_stat(file)).st_mode;
        return check_call(chmod(file.c_str(), mode | S_IXUSR | S_IXGRP | S_IXOTH));
    }
};

} // namespace

FileSystem& system_files() {
    // Never destroyed: a worker may still use it while the program ends.
    static auto* const files = new PosixFiles;
    return *files;
}

} // namespace torvyn
