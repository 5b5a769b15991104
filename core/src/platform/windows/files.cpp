#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/units.h"
#include "platform/windows/system.h"

namespace torvyn {
namespace {

/// File times count 100 nanoseconds from 1601.
constexpr std::uint64_t UNIX_EPOCH_TICKS = 116'444'736'000'000'000;
constexpr std::uint64_t TICKS_PER_MILLISECOND = 10'000;

/// Windows refuses very large reads and writes on some drives.
constexpr std::size_t MAX_TRANSFER_BYTES = 16 * MIB;

std::uint64_t join_halves(DWORD high, DWORD low) {
    return std::uint64_t{high} << 32 | low;
}

IoResult<Handle> open_handle(const Path& path, DWORD access, DWORD disposition, DWORD flags) {
    constexpr DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const std::wstring name = to_system_path(path);
    return own_handle(
        CreateFileW(name.c_str(), access, share, nullptr, disposition, flags, nullptr));
}

/// Opens a file or a folder only to ask about it, which no other program's use of it prevents.
IoResult<Handle> open_to_examine(const Path& path, DWORD flags = 0) {
    return open_handle(
        path, FILE_READ_ATTRIBUTES, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags);
}

/// Of the entry itself when the handle was opened with FILE_FLAG_OPEN_REPARSE_POINT.
IoResult<FILE_ATTRIBUTE_TAG_INFO> read_tag(const Handle& handle) {
    FILE_ATTRIBUTE_TAG_INFO info{};
    TRY(check_call(
        GetFileInformationByHandleEx(handle.get(), FileAttributeTagInfo, &info, sizeof info)));
    return info;
}

bool is_link(const FILE_ATTRIBUTE_TAG_INFO& info) {
    return (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           is_link_tag(info.ReparseTag);
}

/// A reparse point whose tag cannot be read counts as a link.
bool holds_link(const Handle& handle) {
    const auto info = read_tag(handle);
    return !info || is_link(*info);
}

/// By the attributes of a name. Wine opens a link made on the Linux side as what it leads to,
/// whose tag of 0 makes it a link, as does a tag that cannot be read.
bool is_link(const Path& path, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (const auto handle = open_to_examine(path, FILE_FLAG_OPEN_REPARSE_POINT)) {
        info = read_tag(*handle).value_or(info);
    }
    return is_link_tag(info.ReparseTag);
}

/// Whether the name is a link, also one that Wine opens as what it leads to.
bool names_link(const Path& path) {
    const DWORD attributes = GetFileAttributesW(to_system_path(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && is_link(path, attributes);
}

/// The creation time stands beside the number, which Wine takes from the Linux inode that a deleted
/// file leaves to the next one made. NTFS numbers carry a sequence number that does the same.
IoResult<FileId> identify_handle(const Handle& handle) {
    FILE_BASIC_INFO times{};
    TRY(check_call(
        GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &times, sizeof times)));
    const auto born = static_cast<std::uint64_t>(times.CreationTime.QuadPart);
    FILE_ID_INFO id{};
    if (GetFileInformationByHandleEx(handle.get(), FileIdInfo, &id, sizeof id)) {
        FileId file{.volume = id.VolumeSerialNumber, .born = born};
        static_assert(sizeof id.FileId.Identifier ==
                      sizeof file.number_low + sizeof file.number_high);
        std::memcpy(&file.number_low, id.FileId.Identifier, sizeof file.number_low);
        std::memcpy(&file.number_high, id.FileId.Identifier + sizeof file.number_low,
                    sizeof file.number_high);
        return file;
    }
    // Windows before 8 and some file systems know only the 64-bit index.
    BY_HANDLE_FILE_INFORMATION info{};
    TRY(check_call(GetFileInformationByHandle(handle.get(), &info)));
    return FileId{.volume = info.dwVolumeSerialNumber,
                  .number_low = join_halves(info.nFileIndexHigh, info.nFileIndexLow),
                  .born = born};
}

/// Gives the record of what a handle opened with FILE_FLAG_OPEN_REPARSE_POINT holds, when that is
/// a regular file on a disk with no other name. Files that the system keeps compressed or in the
/// cloud are reparse points, but plain files.
IoResult<BY_HANDLE_FILE_INFORMATION> judge_plain_file(const Handle& handle) {
    constexpr DWORD foreign = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool plain =
        GetFileType(handle.get()) == FILE_TYPE_DISK &&
        GetFileInformationByHandle(handle.get(), &info) && (info.dwFileAttributes & foreign) == 0 &&
        info.nNumberOfLinks == 1 &&
        ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 || !holds_link(handle));
    if (!plain) return fail(make_error_of_kind(IoErrorKind::NotPlain));
    return info;
}

/// `info` is any of the system's records of a file, which all name these members alike.
FileStatus to_status(const auto& info, bool link) {
    const FILETIME& time = info.ftLastWriteTime;
    const std::uint64_t ticks = join_halves(time.dwHighDateTime, time.dwLowDateTime);
    FileStatus status{
        .modified = (std::max(ticks, UNIX_EPOCH_TICKS) - UNIX_EPOCH_TICKS) / TICKS_PER_MILLISECOND};
    if (link) {
        status.kind = FileKind::Link;
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        status.kind = FileKind::Folder;
    } else {
        status.size = join_halves(info.nFileSizeHigh, info.nFileSizeLow);
        status.read_only = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    }
    return status;
}

/// Sets the attributes that a program may set. Windows lets only a handle with
/// FILE_WRITE_ATTRIBUTES do that.
bool set_attributes(const Handle& handle, DWORD attributes) {
    constexpr DWORD settable =
        FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
        FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
        FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    // Times of 0 stay as they are, and so would attributes of 0.
    FILE_BASIC_INFO info{};
    info.FileAttributes =
        (attributes & settable) != 0 ? attributes & settable : FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(handle.get(), FileBasicInfo, &info, sizeof info) != FALSE;
}

/// Opens the entry itself with `access`, and with what it takes to change its read-only mark where
/// that is granted. Windows needs FILE_WRITE_ATTRIBUTES for it. Wine refuses that right on a
/// read-only file to a user who may not write the file, yet changes the mark through any handle.
IoResult<Handle> open_to_change_mark(const Path& path, DWORD access) {
    constexpr DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT;
    access |= FILE_READ_ATTRIBUTES;
    auto handle = open_handle(path, access | FILE_WRITE_ATTRIBUTES, OPEN_EXISTING, flags);
    if (handle || handle.error().kind != IoErrorKind::AccessDenied) return handle;
    return open_handle(path, access, OPEN_EXISTING, flags);
}

/// The file may have other names, which must not lose its mark unnoticed.
void put_mark_back(const Handle& handle, DWORD attributes, const Path& path) {
    if (set_attributes(handle, attributes)) return;
    const IoError error = make_system_error();
    const bool again = set_attributes(handle, attributes);
    std::fprintf(stderr, "Putting back the read-only mark of %s failed (%s), and %s\n",
                 to_text(path).c_str(), error.message.c_str(),
                 again ? "a second try did it" : "the file behind its other names stays unmarked");
}

/// Calls DeleteFileW or RemoveDirectoryW, which both refuse a name marked read-only. The mark
/// belongs to the file behind every name of it, so it is taken off and put back through one handle
/// that stays open while the name goes.
IoResult<void> remove_with(BOOL (*remove)(const wchar_t*), const Path& path) {
    const std::wstring name = to_system_path(path);
    const auto removed = check_call(remove(name.c_str()));
    if (removed || removed.error().kind != IoErrorKind::AccessDenied) return removed;

    const auto handle = open_to_change_mark(path, DELETE);
    FILE_BASIC_INFO marked{};
    if (!handle ||
        !GetFileInformationByHandleEx(handle->get(), FileBasicInfo, &marked, sizeof marked) ||
        (marked.FileAttributes & FILE_ATTRIBUTE_READONLY) == 0 ||
        !set_attributes(*handle, marked.FileAttributes & ~FILE_ATTRIBUTE_READONLY)) {
        return removed;
    }
    FILE_DISPOSITION_INFO disposition{.DeleteFile = TRUE};
    const auto deleted = check_call(SetFileInformationByHandle(
        handle->get(), FileDispositionInfo, &disposition, sizeof disposition));
    // A folder has no other names. Older Windows would take back its pending delete on a change of
    // its basic information, and the tree above it would stay.
    const bool is_folder = (marked.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (!deleted || !is_folder) put_mark_back(*handle, marked.FileAttributes, path);
    return deleted ? deleted : removed;
}

/// Deletes a file, or a link itself. A link to a folder is itself a folder, if an empty one.
IoResult<void> remove_name(const Path& path) {
    const DWORD attributes = GetFileAttributesW(to_system_path(path).c_str());
    const bool is_folder_link = attributes != INVALID_FILE_ATTRIBUTES &&
                                (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                                is_link(path, attributes);
    return remove_with(is_folder_link ? RemoveDirectoryW : DeleteFileW, path);
}

IoResult<std::vector<FolderEntry>> list_folder(const Path& folder) {
    if (folder.empty()) return fail(make_system_error(ERROR_PATH_NOT_FOUND));
    const std::wstring pattern = to_system_path(folder / "*");
    WIN32_FIND_DATAW info{};
    HANDLE first = FindFirstFileExW(
        pattern.c_str(), FindExInfoBasic, &info, FindExSearchNameMatch, nullptr, 0);

    std::vector<FolderEntry> entries;
    // An empty root does not even hold "." and "..".
    if (first == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) return entries;
    TRY(check_call(first != INVALID_HANDLE_VALUE));
    const auto search = own(first, FindClose);
    do {
        const std::wstring_view name = info.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, to_status(info, is_link(folder / name, info.dwFileAttributes))});
    } while (FindNextFileW(search.get(), &info));
    TRY(check_call(GetLastError() == ERROR_NO_MORE_FILES));
    return entries;
}

/// Without delete sharing, so that nobody can move or delete the folder while it is held.
IoResult<Handle> hold_plain_folder(const Path& path) {
    const std::wstring name = to_system_path(path);
    Handle handle = TRY(own_handle(CreateFileW(
        name.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
    const FILE_ATTRIBUTE_TAG_INFO info = TRY(read_tag(handle));
    const bool is_folder = (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // Wine opens a link made on the Linux side as what it leads to, but its name tells.
    if (!is_folder || is_link(info) || names_link(path))
        return fail(make_error_of_kind(IoErrorKind::NotPlain));
    return handle;
}

class WindowsFolder final : public Folder {
public:
    WindowsFolder(Path path, Handle handle) : path_(std::move(path)), handle_(std::move(handle)) {}

    IoResult<std::vector<FolderEntry>> list() override { return list_folder(path_); }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& name) override {
        Path path = path_ / name;
        Handle handle = TRY(hold_plain_folder(path));
        return std::make_unique<WindowsFolder>(std::move(path), std::move(handle));
    }

    IoResult<void> remove_file(const Path& name) override { return remove_name(path_ / name); }

    IoResult<void> remove_empty_folder(const Path& name) override {
        return remove_with(RemoveDirectoryW, path_ / name);
    }

    // Wine shows a folder that its player may not write as read-only, and lets nobody empty it;
    // taking the mark off gives the owner write permission.
    IoResult<void> make_writable() override {
        const Handle handle = TRY(open_to_change_mark(path_, 0));
        FILE_BASIC_INFO info{};
        TRY(check_call(
            GetFileInformationByHandleEx(handle.get(), FileBasicInfo, &info, sizeof info)));
        if ((info.FileAttributes & FILE_ATTRIBUTE_READONLY) == 0) return {};
        return check_call(set_attributes(handle, info.FileAttributes & ~FILE_ATTRIBUTE_READONLY));
    }

private:
    // Names below a held folder lead where they led when it was opened.
    Path path_;
    Handle handle_;
};

class WindowsFile final : public File {
public:
    WindowsFile(Handle handle, bool appends) : handle_(std::move(handle)), appends_(appends) {}

    IoResult<std::size_t> read(std::span<char> buffer) override {
        const DWORD wanted = std::min(buffer.size(), MAX_TRANSFER_BYTES);
        DWORD count = 0;
        TRY(check_call(ReadFile(handle_.get(), buffer.data(), wanted, &count, nullptr)));
        return count;
    }

    IoResult<void> write(std::string_view bytes) override {
        while (!bytes.empty()) {
            OVERLAPPED at_end{};
            at_end.Offset = at_end.OffsetHigh = MAXDWORD;
            DWORD count = std::min(bytes.size(), MAX_TRANSFER_BYTES);
            TRY(check_call(WriteFile(
                handle_.get(), bytes.data(), count, &count, appends_ ? &at_end : nullptr)));
            bytes.remove_prefix(count);
        }
        return {};
    }

    IoResult<void> seek(std::uint64_t offset) override {
        const LARGE_INTEGER position{.QuadPart = static_cast<LONGLONG>(offset)};
        return check_call(SetFilePointerEx(handle_.get(), position, nullptr, FILE_BEGIN));
    }

    IoResult<void> resize(std::uint64_t size) override {
        FILE_END_OF_FILE_INFO end{.EndOfFile = {.QuadPart = static_cast<LONGLONG>(size)}};
        return check_call(
            SetFileInformationByHandle(handle_.get(), FileEndOfFileInfo, &end, sizeof end));
    }

    IoResult<void> flush() override { return check_call(FlushFileBuffers(handle_.get())); }

    IoResult<FileId> identify() override { return identify_handle(handle_); }

private:
    Handle handle_;
    bool appends_;
};

class WindowsFiles final : public FileSystem {
public:
    IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) override {
        return open_file(path, mode, 0);
    }

    IoResult<std::unique_ptr<File>> open_plain(const Path& path, OpenMode mode) override {
        return open_file(path, mode, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS);
    }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& folder) override {
        Handle handle = TRY(hold_plain_folder(folder));
        return std::make_unique<WindowsFolder>(folder, std::move(handle));
    }

    IoResult<FileStatus> examine(const Path& path) override {
        const std::wstring name = to_system_path(path);
        WIN32_FILE_ATTRIBUTE_DATA info{};
        TRY(check_call(GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &info)));
        return to_status(info, is_link(path, info.dwFileAttributes));
    }

    IoResult<FileStatus> examine_target(const Path& path) override {
        const Handle handle = TRY(open_to_examine(path));
        BY_HANDLE_FILE_INFORMATION info{};
        TRY(check_call(GetFileInformationByHandle(handle.get(), &info)));
        return to_status(info, false);
    }

    IoResult<std::uint64_t> count_links(const Path& path) override {
        const Handle handle = TRY(open_to_examine(path, FILE_FLAG_OPEN_REPARSE_POINT));
        BY_HANDLE_FILE_INFORMATION info{};
        TRY(check_call(GetFileInformationByHandle(handle.get(), &info)));
        return info.nNumberOfLinks;
    }

    IoResult<IdentifiedFile> identify(const Path& path) override {
        const Handle handle = TRY(open_to_examine(path, FILE_FLAG_OPEN_REPARSE_POINT));
        const FILE_ATTRIBUTE_TAG_INFO info = TRY(read_tag(handle));
        // Wine opens a link made on the Linux side as what it leads to, but its name tells.
        const bool is_file = (info.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
                             GetFileType(handle.get()) == FILE_TYPE_DISK;
        if (!is_file || is_link(info) || names_link(path))
            return fail(make_error_of_kind(IoErrorKind::NotPlain));
        BY_HANDLE_FILE_INFORMATION details{};
        TRY(check_call(GetFileInformationByHandle(handle.get(), &details)));
        return IdentifiedFile{TRY(identify_handle(handle)), to_status(details, false)};
    }

    IoResult<std::vector<FolderEntry>> list(const Path& folder) override {
        return list_folder(folder);
    }

    // A search gives each entry's status with its name, so the names cost no less.
    IoResult<std::vector<Path>> list_names(const Path& folder) override {
        std::vector<Path> names;
        for (FolderEntry& entry : TRY(list_folder(folder))) {
            names.push_back(std::move(entry.name));
        }
        return names;
    }

    IoResult<Path> resolve(const Path& path) override {
        const Handle handle = TRY(open_to_examine(path));
        std::wstring resolved = receive_text([&](wchar_t* buffer, DWORD capacity) {
            return GetFinalPathNameByHandleW(handle.get(), buffer, capacity, VOLUME_NAME_DOS);
        });
        TRY(check_call(!resolved.empty()));
        return Path(std::move(resolved));
    }

    IoResult<DiskSpace> measure_volume(const Path& path) override {
        // The call takes only a folder, and that of a network share only with a final backslash.
        const Path whole = to_system_path(path);
        const std::wstring folder = ((is_file(whole) ? whole.parent_path() : whole) / "").native();
        ULARGE_INTEGER free{};
        ULARGE_INTEGER total{};
        TRY(check_call(GetDiskFreeSpaceExW(folder.c_str(), &free, &total, nullptr)));
        return DiskSpace{free.QuadPart, total.QuadPart};
    }

    IoResult<std::uint64_t> measure_allocation(const Path& file) override {
        const Handle handle = TRY(open_to_examine(file));
        FILE_STANDARD_INFO info{};
        TRY(check_call(
            GetFileInformationByHandleEx(handle.get(), FileStandardInfo, &info, sizeof info)));
        return info.AllocationSize.QuadPart;
    }

    IoResult<void> create_folder(const Path& folder) override {
        return check_call(CreateDirectoryW(to_system_path(folder).c_str(), nullptr));
    }

    IoResult<void> move(const Path& from, const Path& to) override {
        return check_call(MoveFileExW(
            to_system_path(from).c_str(), to_system_path(to).c_str(), MOVEFILE_REPLACE_EXISTING));
    }

    IoResult<void> copy(const Path& from, const Path& to) override {
        return check_call(CopyFileExW(to_system_path(from).c_str(), to_system_path(to).c_str(),
                                      nullptr, nullptr, nullptr, 0));
    }

    IoResult<void> remove_file(const Path& path) override { return remove_name(path); }

    IoResult<void> remove_empty_folder(const Path& folder) override {
        return remove_with(RemoveDirectoryW, folder);
    }

    IoResult<void> make_executable(const Path& /*file*/) override { return {}; }

    // Through the handle that was judged, so that a file given this name after the caller's
    // check, as one with other names outside, keeps its mark.
    IoResult<void> make_writable(const Path& file) override {
        const Handle handle = TRY(open_to_change_mark(file, 0));
        const DWORD attributes = TRY(judge_plain_file(handle)).dwFileAttributes;
        if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return {};
        return check_call(set_attributes(handle, attributes & ~FILE_ATTRIBUTE_READONLY));
    }

private:
    /// A file opened with FILE_FLAG_OPEN_REPARSE_POINT is judged by its handle.
    static IoResult<std::unique_ptr<File>> open_file(const Path& path, OpenMode mode, DWORD flags) {
        const bool reads_only = mode == OpenMode::Read;
        const DWORD access = reads_only ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
        const DWORD creation = mode == OpenMode::CreateNew ? CREATE_NEW
                               : mode == OpenMode::Update  ? OPEN_EXISTING
                                                           : OPEN_ALWAYS;
        Handle handle = TRY(
            open_handle(path, access, reads_only ? OPEN_EXISTING : creation, flags));
        bool holds_bytes = true;
        if ((flags & FILE_FLAG_OPEN_REPARSE_POINT) != 0) {
            const BY_HANDLE_FILE_INFORMATION info = TRY(judge_plain_file(handle));
            holds_bytes = join_halves(info.nFileSizeHigh, info.nFileSizeLow) != 0;
        }
        auto file = std::make_unique<WindowsFile>(std::move(handle), mode == OpenMode::Append);
        // CREATE_ALWAYS would refuse a hidden file, and would empty a file with other names
        // before it is judged. An empty one, as one just made, needs no change on the disk.
        if (mode == OpenMode::Replace && holds_bytes) TRY(file->resize(0));
        return file;
    }
};

} // namespace

FileSystem& system_files() {
    // Never destroyed: a worker may still use it while the program ends.
    static auto* const files = new WindowsFiles;
    return *files;
}

} // namespace torvyn
