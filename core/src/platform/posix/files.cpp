#include "platform/files.h"

#include <climits>
#include <functional>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "base/units.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

using Stat = struct stat;

// No open waits on a FIFO or a device that stands where a file should.
int to_open_flags(OpenMode mode) {
    switch (mode) {
        case OpenMode::Read: break;
        case OpenMode::Write: return O_RDWR | O_CREAT | O_NONBLOCK;
        case OpenMode::Update: return O_RDWR | O_NONBLOCK;
        case OpenMode::Replace: return O_RDWR | O_CREAT | O_TRUNC | O_NONBLOCK;
        case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK;
        case OpenMode::Append: return O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK;
    }
    return O_RDONLY | O_NONBLOCK;
}

/// What an open without following a link gives for a link, a folder, a socket or a FIFO.
bool is_not_plain_error(int code) {
    return code == ELOOP || code == EISDIR || code == ENOTDIR || code == ENXIO || code == ENODEV;
}

IoResult<Stat> read_stat(const Path& path, int flags = 0, int folder = AT_FDCWD) {
    Stat info{};
    TRY(check_call(fstatat(folder, path.c_str(), &info, flags)));
    return info;
}

using Statx = struct statx;

/// Of what the path names in the folder, or with AT_EMPTY_PATH of the folder descriptor itself.
IoResult<Statx> read_statx(int folder, const char* path, int flags) {
    Statx info{};
    constexpr unsigned wanted = STATX_TYPE | STATX_MODE | STATX_NLINK | STATX_SIZE | STATX_MTIME |
                                STATX_INO | STATX_BTIME;
    TRY(check_call(statx(folder, path, flags | AT_SYMLINK_NOFOLLOW, wanted, &info)));
    return info;
}

FileId to_id(const Statx& info) {
    // The inode of a deleted file soon goes to the next one made; where the file system keeps a
    // birth time, that tells the two apart.
    const bool has_birth = (info.stx_mask & STATX_BTIME) != 0;
    const std::uint64_t born =
        has_birth ? static_cast<std::uint64_t>(info.stx_btime.tv_sec) * 1'000'000'000 +
                        info.stx_btime.tv_nsec
                  : 0;
    return FileId{
        .volume = makedev(info.stx_dev_major, info.stx_dev_minor),
        .number_low = info.stx_ino,
        .born = born,
    };
}

FileStatus to_status(mode_t mode, std::uint64_t size, std::int64_t seconds,
                     std::int64_t nanoseconds) {
    const std::int64_t modified = seconds * 1000 + nanoseconds / 1'000'000;
    FileStatus status{.modified = static_cast<std::uint64_t>(std::max<std::int64_t>(modified, 0))};
    if (S_ISLNK(mode)) {
        status.kind = FileKind::Link;
    } else if (S_ISDIR(mode)) {
        status.kind = FileKind::Folder;
    } else if (S_ISREG(mode)) {
        status.size = size;
        status.read_only = (mode & S_IWUSR) == 0;
    } else {
        status.kind = FileKind::Other;
    }
    return status;
}

FileStatus to_status(const Stat& info) {
    return to_status(info.st_mode, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

FileStatus to_status(const Statx& info) {
    return to_status(info.stx_mode, info.stx_size, info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
}

using Listing = std::unique_ptr<DIR, int (*)(DIR*)>;

/// Reads the entries' names from the start, through a descriptor of its own, which shares the
/// folder's position.
IoResult<Listing> start_listing(const Descriptor& folder) {
    const int copy = dup(folder.get());
    TRY(check_call(copy));
    Listing listing(fdopendir(copy), closedir);
    if (!listing) {
        close(copy);
        return fail(make_system_error());
    }
    rewinddir(listing.get());
    return listing;
}

/// Calls `take` with the name of each entry but "." and "..".
IoResult<void> visit_names(const Descriptor& folder,
                           const std::function<IoResult<void>(const char*)>& take) {
    const Listing listing = TRY(start_listing(folder));
    for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        TRY(take(entry->d_name));
    }
    if (errno != 0) return fail(make_system_error());
    return {};
}

IoResult<std::vector<FolderEntry>> list_entries(const Descriptor& folder) {
    std::vector<FolderEntry> entries;
    TRY(visit_names(folder, [&](const char* name) -> IoResult<void> {
        const auto info = read_stat(name, AT_SYMLINK_NOFOLLOW, folder.get());
        if (!info && info.error().kind != IoErrorKind::NotFound) return fail(info.error());
        if (info) entries.push_back({name, to_status(*info)});
        return {};
    }));
    return entries;
}

IoResult<std::vector<Path>> list_entry_names(const Descriptor& folder) {
    std::vector<Path> names;
    TRY(visit_names(folder, [&](const char* name) -> IoResult<void> {
        names.emplace_back(name);
        return {};
    }));
    return names;
}

/// Never follows a link at the last step. A relative path starts from `folder`.
IoResult<Descriptor> open_unfollowed(const Path& path, int flags, int folder = AT_FDCWD) {
    const int number = openat(folder, path.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (number >= 0) return Descriptor::adopt(number);
    return fail(is_not_plain_error(errno) ? make_error_of_kind(IoErrorKind::NotPlain)
                                          : make_system_error());
}

IoResult<Descriptor> open_plain_folder(const Path& path, int folder = AT_FDCWD) {
    return open_unfollowed(path, O_RDONLY | O_DIRECTORY, folder);
}

class PosixFolder final : public Folder {
public:
    explicit PosixFolder(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

    IoResult<std::vector<FolderEntry>> list() override { return list_entries(descriptor_); }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& name) override {
        return std::make_unique<PosixFolder>(TRY(open_plain_folder(name, descriptor_.get())));
    }

    IoResult<void> remove_file(const Path& name) override {
        return check_call(unlinkat(descriptor_.get(), name.c_str(), 0));
    }

    IoResult<void> remove_empty_folder(const Path& name) override {
        return check_call(unlinkat(descriptor_.get(), name.c_str(), AT_REMOVEDIR));
    }

    IoResult<void> make_writable() override {
        Stat info{};
        TRY(check_call(fstat(descriptor_.get(), &info)));
        if ((info.st_mode & S_IWUSR) != 0) return {};
        return check_call(fchmod(descriptor_.get(), (info.st_mode & ALLPERMS) | S_IWUSR));
    }

private:
    Descriptor descriptor_;
};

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

    IoResult<FileId> identify() override {
        if (!id_) TRY(describe());
        if (!has_generation_) {
            // Only a file open for reading or writing tells it, and only some file systems keep it.
            int generation = 0;
            if (ioctl(descriptor_.get(), FS_IOC_GETVERSION, &generation) == 0) {
                id_->generation = static_cast<std::uint32_t>(generation);
            }
            has_generation_ = true;
        }
        return *id_;
    }

    int number() const { return descriptor_.get(); }

    /// Also learns the file's identity, which no name can change while it is open.
    IoResult<Statx> describe() {
        const Statx info = TRY(read_statx(descriptor_.get(), "", AT_EMPTY_PATH));
        id_ = to_id(info);
        has_generation_ = false;
        return info;
    }

private:
    Descriptor descriptor_;
    std::optional<FileId> id_;
    bool has_generation_ = false;
};

class PosixFiles final : public FileSystem {
public:
    IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) override {
        return std::make_unique<PosixFile>(TRY(Descriptor::open(path, to_open_flags(mode))));
    }

    IoResult<std::unique_ptr<File>> open_plain(const Path& path, OpenMode mode) override {
        // Emptied only once it is judged, so that a file with other names keeps its bytes, and
        // only when it holds any, since a file just made needs no such change on the disk.
        Judged opened = TRY(open_judged(path, to_open_flags(mode) & ~O_TRUNC));
        if (mode == OpenMode::Replace && opened.info.stx_size != 0) TRY(opened.file->resize(0));
        return std::move(opened.file);
    }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& folder) override {
        return std::make_unique<PosixFolder>(TRY(open_plain_folder(folder)));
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

    IoResult<IdentifiedFile> identify(const Path& path) override {
        const Statx info = TRY(read_statx(AT_FDCWD, path.c_str(), 0));
        if (!S_ISREG(info.stx_mode)) return fail(make_error_of_kind(IoErrorKind::NotPlain));
        return IdentifiedFile{to_id(info), to_status(info)};
    }

    IoResult<std::vector<FolderEntry>> list(const Path& folder) override {
        return list_entries(TRY(Descriptor::open(folder, O_RDONLY | O_DIRECTORY)));
    }

    IoResult<std::vector<Path>> list_names(const Path& folder) override {
        return list_entry_names(TRY(Descriptor::open(folder, O_RDONLY | O_DIRECTORY)));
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

        const Descriptor source = TRY(Descriptor::open(from, O_RDONLY | O_NONBLOCK));
        const Descriptor target = TRY(
            Descriptor::open(to, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK));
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

    // Through the descriptor, so that a link or another name swapped in after the check keeps
    // its mode. An owner may change the mode of a file that it cannot read.
    IoResult<void> make_writable(const Path& file) override {
        const Judged opened = TRY(open_judged(file, O_PATH));
        const std::string self = "/proc/self/fd/" + std::to_string(opened.file->number());
        return check_call(chmod(self.c_str(), (opened.info.stx_mode & ALLPERMS) | S_IWUSR));
    }

private:
    struct Judged {
        std::unique_ptr<PosixFile> file;
        Statx info;
    };

    /// Opens a regular file with one name, and nothing else, without following a link.
    static IoResult<Judged> open_judged(const Path& path, int flags) {
        auto file = std::make_unique<PosixFile>(TRY(open_unfollowed(path, flags)));
        const Statx info = TRY(file->describe());
        if (!S_ISREG(info.stx_mode) || info.stx_nlink != 1)
            return fail(make_error_of_kind(IoErrorKind::NotPlain));
        return Judged{std::move(file), info};
    }
};

} // namespace

FileSystem& system_files() {
    // Never destroyed: a worker may still use it while the program ends.
    static auto* const files = new PosixFiles;
    return *files;
}

} // namespace torvyn
