#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "base/guarded.h"
#include "platform/files.h"

namespace torvyn::test {

/// How a disk numbers its files, as `identify` shows them.
enum class Numbering {
    /// As the machine's own disk does.
    Lasting,
    /// As FAT on Windows: the number comes from where the file's entry stands, so it changes when
    /// the file moves into another folder. An open file's number follows its moves.
    ByFolder,
    /// As exFAT on Linux when memory runs short: a file that is not held open gets a new number
    /// each time it is looked at.
    ByOpening,
    /// As some network drives: every number is 0, and no time is kept.
    None,
    /// As Wine on a disk that gives a deleted file's inode to the next file made: a file made
    /// under the name of one deleted while nobody held it takes over its number, and neither a
    /// time nor a generation tells the two apart.
    Reused,
};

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
    Numbering numbering = Numbering::Lasting;
    /// The bytes read through the files opened at each path.
    Guarded<std::map<Path, std::uint64_t>> bytes_read;
    struct HeldFolders {
        int now = 0;
        int most = 0;
    };
    /// How many folders are held open, now and at most at once.
    Guarded<HeldFolders> held_folders;

    /// Sets a hook that fails that operation on every path whose text ends in `path_ending`.
    void fail_always(std::string operation, IoErrorKind kind, std::string path_ending = "");

    IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) override;
    IoResult<std::unique_ptr<File>> open_plain(const Path& path, OpenMode mode) override;
    IoResult<std::unique_ptr<Folder>> open_folder(const Path& folder) override;
    IoResult<FileStatus> examine(const Path& path) override;
    IoResult<FileStatus> examine_target(const Path& path) override;
    IoResult<std::uint64_t> count_links(const Path& path) override;
    IoResult<IdentifiedFile> identify(const Path& path) override;
    IoResult<std::vector<FolderEntry>> list(const Path& folder) override;
    IoResult<std::vector<Path>> list_names(const Path& folder) override;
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

    /// A file of the machine's disk, by its real identity.
    using FileKey = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>;
    using Number = std::pair<std::uint64_t, std::uint64_t>;
    struct Seen {
        /// Where the file was last opened or moved to.
        Path place;
        int holders = 0;
        std::uint64_t loads = 0;
        /// The number that it shows where numbers are reused.
        std::optional<Number> number;
    };
    struct Disk {
        std::map<FileKey, Seen> files;
        /// The numbers of deleted files, by their names, for the next file made there.
        std::map<Path, Number> vacated;
        /// Which file shows each number that is given out, so that no two files show one, as no
        /// disk lets a number go while its file lasts.
        std::map<Number, FileKey> owners;
        std::uint64_t numbers_made = 0;
    };

    static Number give_number(Disk& disk, const FileId& real, const Path& place);

    /// The number that `numbering` gives the real file, `place` being where it stands and `held`
    /// whether it is open.
    FileId renumber(const FileId& real, const Path& place, bool held) const;
    void note_place(const FileId& real, const Path& place) const;
    void note_holder(const FileId& real, int change) const;
    std::optional<Number> find_freed_number(const Path& path) const;

    IoResult<void> ask_hook(std::string_view operation, const Path& path) const;
    /// What Windows says to a change of a file marked read-only.
    IoResult<void> guard_read_only(const Path& path) const;
    IoResult<std::unique_ptr<File>> wrap(const Path& path, IoResult<std::unique_ptr<File>> file);

    mutable Guarded<Disk> disk_;
};

/// What a hook returns to fail an operation. Its message is the description of the kind.
IoResult<void> fault(IoErrorKind kind);

} // namespace torvyn::test
