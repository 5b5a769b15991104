#pragma once

#include <functional>

#include "platform/files.h"

namespace torvyn::test {

/// The machine's own disks, with a test's hook in front of every operation.
class FaultyFiles final : public FileSystem {
public:
    /// `operation` is the method's name, such as "open" or "move", or for an opened file "read",
    /// "write", "seek", "resize", "flush" or "identify". `open_plain` asks for "open" too, and the
    /// methods of an opened folder by their names, with the path of the entry. For "move" and
    /// "copy", `path` is the destination. An error takes the place of the operation. Calls come
    /// from any thread that does the work.
    using Hook = std::function<IoResult<void>(std::string_view operation, const Path& path)>;

    Hook hook;
    /// Takes the place of every volume's free space.
    std::optional<std::uint64_t> free_space;
    /// Refuses, as Windows does, to open for writing, move onto or copy onto a file marked
    /// read-only. Wine run by root allows that, and POSIX allows all but the first to any user.
    bool honours_read_only = false;

    /// Sets a hook that fails that operation on every path whose text ends in `path_ending`.
    void fail_always(std::string operation, IoErrorKind kind, std::string path_ending = "");

    IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) override;
    IoResult<std::unique_ptr<File>> open_plain(const Path& path, OpenMode mode) override;
    IoResult<std::unique_ptr<Folder>> open_folder(const Path& folder) override;
    IoResult<FileStatus> examine(const Path& path) override;
    IoResult<FileStatus> examine_target(const Path& path) override;
    IoResult<std::uint64_t> count_links(const Path& path) override;
    IoResult<FileId> identify(const Path& path) override;
    IoResult<std::vector<FolderEntry>> list(const Path& folder) override;
    IoResult<Path> resolve(const Path& path) override;
    IoResult<DiskSpace> measure_volume(const Path& path) override;
    IoResult<std::uint64_t> measure_allocation(const Path& file) override;
    IoResult<void> create_folder(const Path& folder) override;
    IoResult<void> move(const Path& from, const Path& to) override;
    IoResult<void> copy(const Path& from, const Path& to) override;
    IoResult<void> remove_file(const Path& path) override;
    IoResult<void> remove_empty_folder(const Path& folder) override;
    IoResult<void> make_executable(const Path& file) override;
    IoResult<void> make_writable(const Path& file) override;

private:
    class OpenFile;
    class OpenFolder;

    IoResult<void> ask_hook(std::string_view operation, const Path& path) const;
    /// What Windows says to a change of a file marked read-only.
    IoResult<void> guard_read_only(const Path& path) const;
    IoResult<std::unique_ptr<File>> wrap(const Path& path, IoResult<std::unique_ptr<File>> file);
};

/// What a hook returns to fail an operation. Its message is the description of the kind.
IoResult<void> fault(IoErrorKind kind);

} // namespace torvyn::test
