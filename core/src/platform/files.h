#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "platform/io_error.h"

namespace torvyn {

/// A link is a symbolic link or a junction, to a file or to a folder. Other is what only POSIX
/// shows: a FIFO, a socket or a device.
enum class FileKind { File, Folder, Link, Other };

/// Neither a folder nor a link. Only a regular file is read, but any of these is replaced or
/// deleted by its name as a file is.
constexpr bool is_any_file(FileKind kind) {
    return kind == FileKind::File || kind == FileKind::Other;
}

struct FileStatus {
    FileKind kind = FileKind::File;
    std::uint64_t size = 0;
    /// The last-write time in Unix milliseconds; 0 for a time before 1970.
    std::uint64_t modified = 0;
    /// Marked read-only (Windows), or without its owner's write permission (POSIX).
    bool read_only = false;
};

/// Tells one file from every other on the machine, whatever names it has: POSIX gives its device,
/// inode, birth time and, through an open file, the inode's generation; Windows its volume's serial
/// number, its file ID and its creation time. Whether two identities are the same file is the
/// downloader's to judge, since some file systems give a file another number when it moves or when
/// it is opened again, and give a deleted file's number to the next one made.
struct FileId {
    std::uint64_t volume = 0;
    /// The file system's number for the file; 0 where it gives none.
    std::uint64_t number_high = 0;
    std::uint64_t number_low = 0;
    /// When the file was made, in the system's own units; 0 where the file system keeps no time.
    std::uint64_t born = 0;
    /// Counts the files that have had the number, where the file system keeps such a count (ext4,
    /// XFS and Btrfs do) and the identity was read through an open file; 0 where it is not known.
    std::uint64_t generation = 0;

    /// Generations count only where both are known, since an identity read by name has none.
    bool operator==(const FileId& other) const {
        const bool generations_differ = generation != 0 && other.generation != 0 &&
                                        generation != other.generation;
        return volume == other.volume && number_high == other.number_high &&
               number_low == other.number_low && born == other.born && !generations_differ;
    }

    bool has_number() const { return number_high != 0 || number_low != 0; }
};

/// What one look at a regular file by its name tells of it.
struct IdentifiedFile {
    FileId id;
    FileStatus status;
};

struct FolderEntry {
    Path name;
    /// Of the entry itself, not of what a link points to.
    FileStatus status;
};

struct DiskSpace {
    /// The bytes available to this user.
    std::uint64_t free = 0;
    std::uint64_t total = 0;
};

enum class OpenMode {
    Read,
    /// Creates a missing file and keeps the content of an existing one.
    Write,
    /// Keeps the content of an existing file, and fails when there is none.
    Update,
    /// Creates a missing file and empties an existing one.
    Replace,
    /// Fails when the file exists.
    CreateNew,
    /// Creates a missing file; every `write` goes to its end.
    Append,
};

/// An open file, closed with this object. Others may read, write, move and delete it meanwhile.
class File {
public:
    virtual ~File() = default;

    /// Reads from the current position and gives the count: 0 at the end of the file.
    virtual IoResult<std::size_t> read(std::span<char> buffer) = 0;
    /// Writes all of the bytes at the current position.
    virtual IoResult<void> write(std::string_view bytes) = 0;
    virtual IoResult<void> seek(std::uint64_t offset) = 0;
    virtual IoResult<void> resize(std::uint64_t size) = 0;
    /// Returns when the bytes are on the disk.
    virtual IoResult<void> flush() = 0;
    /// Which file this is, whatever has taken its name since it was opened.
    virtual IoResult<FileId> identify() = 0;
};

/// A folder held open, through which its entries are reached whatever takes its name meanwhile: on
/// POSIX relative to its descriptor, on Windows by name under a handle that lets nobody move or
/// delete the folder. Names are of its entries.
class Folder {
public:
    virtual ~Folder() = default;

    virtual IoResult<std::vector<FolderEntry>> list() = 0;
    /// Only a plain folder: anything else, a link to a folder included, fails with `NotPlain`.
    virtual IoResult<std::unique_ptr<Folder>> open_folder(const Path& name) = 0;
    /// Deletes a file, or a link itself.
    virtual IoResult<void> remove_file(const Path& name) = 0;
    virtual IoResult<void> remove_empty_folder(const Path& name) = 0;
    /// Takes the folder's own read-only mark off (Windows), or gives its owner write permission
    /// (POSIX), so that its entries can go.
    virtual IoResult<void> make_writable() = 0;
};

/// Every operation on files and folders. Jobs that must survive a failing disk are handed one, so
/// that their tests can hand them one that fails. Any thread may call it.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual IoResult<std::unique_ptr<File>> open(const Path& path, OpenMode mode) = 0;
    /// Opens only a regular file with no other name, and judges it by what it opened, so that a
    /// link that takes the name meanwhile is never followed. Anything else there fails with
    /// `NotPlain` and is left unchanged: a link, a folder, a FIFO or a device, on which it never
    /// waits, and a file with other names, which `Replace` empties only once it is judged.
    virtual IoResult<std::unique_ptr<File>> open_plain(const Path& path, OpenMode mode) = 0;
    /// Only a plain folder, as `Folder::open_folder`.
    virtual IoResult<std::unique_ptr<Folder>> open_folder(const Path& folder) = 0;

    /// Of the path itself, also when it is a link.
    virtual IoResult<FileStatus> examine(const Path& path) = 0;
    /// Of what the path leads to.
    virtual IoResult<FileStatus> examine_target(const Path& path) = 0;
    /// How many names the path itself has, also when it is a link: more than one for a file with
    /// hard links. It is kept out of `examine`, which every game file passes through, since it
    /// costs more on Windows.
    virtual IoResult<std::uint64_t> count_links(const Path& path) = 0;
    /// Of a regular file at the path itself, without its generation, and its status as `examine`
    /// gives it, read with it. Anything else, a link or a folder, has no file's identity and fails
    /// with `NotPlain`, also a link that the system shows only as what it leads to, as Wine does
    /// one made on the Linux side.
    virtual IoResult<IdentifiedFile> identify(const Path& path) = 0;
    virtual IoResult<std::vector<FolderEntry>> list(const Path& folder) = 0;
    /// The names that `list` gives, without a look at each entry, which POSIX takes one call for.
    virtual IoResult<std::vector<Path>> list_names(const Path& folder) = 0;
    /// The final form of an existing path, links resolved. On Windows it begins with `\\?\`.
    virtual IoResult<Path> resolve(const Path& path) = 0;

    /// Of the volume that holds an existing path.
    virtual IoResult<DiskSpace> measure_volume(const Path& path) = 0;
    /// The bytes that the volume has set aside for a file: less than its size when it has holes.
    virtual IoResult<std::uint64_t> measure_allocation(const Path& file) = 0;

    /// One level; fails when it exists.
    virtual IoResult<void> create_folder(const Path& folder) = 0;
    /// Renames a file or folder within its volume, replacing a file at `to`.
    virtual IoResult<void> move(const Path& from, const Path& to) = 0;
    /// Copies a file, replacing one at `to`.
    virtual IoResult<void> copy(const Path& from, const Path& to) = 0;
    /// Deletes a file, or a link itself. A name marked read-only goes too, and the file behind
    /// other names of it keeps its mark.
    virtual IoResult<void> remove_file(const Path& path) = 0;
    virtual IoResult<void> remove_empty_folder(const Path& folder) = 0;
    /// Lets a file be started as a program. Windows needs no such mark.
    virtual IoResult<void> make_executable(const Path& file) = 0;
    /// Takes the read-only mark off a file (Windows), or gives its owner write permission (POSIX).
    /// It judges what it opened as `open_plain` does and changes only that: anything but a regular
    /// file with one name fails with `NotPlain` and keeps its mark.
    virtual IoResult<void> make_writable(const Path& file) = 0;

    // The rest is made of the operations above.

    IoResult<std::string> read(const Path& path);
    /// Reads only a plain file, as `open_plain`.
    IoResult<std::string> read_plain(const Path& path);
    IoResult<void> write(const Path& path, std::string_view bytes);
    /// Returns when the bytes are on the disk, so that the file may be moved over another.
    IoResult<void> write_durably(const Path& path, std::string_view bytes);
    /// Writes a partial file to the disk and moves that over the path, so a failure, a power cut
    /// included, leaves the old file or the new one whole.
    IoResult<void> replace(const Path& path, std::string_view bytes);
    /// With every missing folder above it. An existing folder is fine.
    IoResult<void> create_folders(const Path& folder);
    /// Deletes a folder and all in it, each folder losing its read-only mark before it is emptied,
    /// since it goes too. A link is deleted itself and never passed through, also one that takes
    /// the place of a folder while the tree goes. A tree of any depth goes, with at most
    /// `MAX_TREE_DEPTH` folders held open at once. What cannot go stays, and the first failure is
    /// given once all else is gone.
    IoResult<void> remove_tree(const Path& folder);

    /// Of the path itself; none when it cannot be examined.
    std::optional<FileKind> find_kind(const Path& path);
    /// Something is there, be it only a link to nothing.
    bool exists(const Path& path);
    /// The path leads to a file.
    bool is_file(const Path& path);
};

/// The most folders that removing a tree holds open, one a level: deeper than any game's folders
/// go. Below that depth it lets go of the higher ones and takes them again on its way back up.
constexpr std::size_t MAX_TREE_DEPTH = 256;

/// The machine's own disks.
FileSystem& system_files();

/// Where a file is written before it is moved to its name. A failed `replace` may leave it behind.
Path get_partial_path(const Path& path);

/// The space on the volume of the path's nearest existing ancestor.
std::optional<DiskSpace> get_disk_free_space(const Path& path, FileSystem& files = system_files());

/// Deletes each file as far as it can and empties the list.
void remove_listed_files(std::vector<Path>& paths);

} // namespace torvyn
