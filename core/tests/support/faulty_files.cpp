/*
 * Passes each file operation on to the system's own files once the test's hook has let it through;
 * an error from the hook is returned in its place. Opened files and folders come back wrapped, so
 * that their later calls ask the hook too, and the wrappers count the bytes read and the holders.
 * Identities pass through `renumber`, which changes them as `numbering` says. It relies on
 * `disk_`, which opening, moving and deleting files keep up to date under the files' real
 * identities.
 */
#include "support/faulty_files.h"

#include <algorithm>

namespace torvyn::test {

class FaultyFiles::OpenFile final : public File {
public:
    OpenFile(FaultyFiles& files, Path path, std::unique_ptr<File> file)
        : files_(files), path_(std::move(path)), file_(std::move(file)) {
        // Nothing is recorded for lasting numbers. `real_` then stays empty, so the destructor
        // gives back no holder that was never counted.
        if (files_.numbering == Numbering::Lasting) return;
        // This asks the wrapped file directly, so a hook sees "open" but no "identify" that the
        // test did not cause.
        if (const auto real = file_->identify()) {
            real_ = *real;
            files_.note_place(*real_, path_);
            files_.note_holder(*real_, 1);
            // A file made here takes its number here.
            files_.renumber(*real_, path_, true);
        }
    }

    ~OpenFile() override {
        if (real_) files_.note_holder(*real_, -1);
    }

    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    IoResult<std::size_t> read(std::span<char> buffer) override {
        TRY(files_.ask_hook("read", path_));
        const std::size_t count = TRY(file_->read(buffer));
        // Counts what was really read, under the path used for opening. A failed read has already
        // returned and adds nothing.
        files_.bytes_read.update([&](auto& read) { read[path_] += count; });
        return count;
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
        const FileId real = TRY(file_->identify());
        // This object counts as a holder, so looking at the number here must not make a new one.
        return files_.renumber(real, path_, true);
    }

private:
    FaultyFiles& files_;
    Path path_;
    std::unique_ptr<File> file_;
    // The real identity, set only when this object was counted as a holder. The destructor goes by
    // it, not by `numbering`, so the count stays balanced.
    std::optional<FileId> real_;
};

class FaultyFiles::OpenFolder final : public Folder {
public:
    OpenFolder(FaultyFiles& files, Path::string_type path, std::unique_ptr<Folder> folder)
        : files_(files), path_(std::move(path)), folder_(std::move(folder)) {
        files_.held_folders.update([](HeldFolders& held) {
            // Both change in one update, so `most` misses no peak: two folders open, one closed
            // and another opened give `now` 2 and `most` 2.
            held.most = std::max(held.most, ++held.now);
        });
    }

    ~OpenFolder() override {
        files_.held_folders.update([](HeldFolders& held) { --held.now; });
    }

    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    IoResult<std::vector<FolderEntry>> list() override {
        TRY(ask_hook("list"));
        return folder_->list();
    }

    IoResult<std::unique_ptr<Folder>> open_folder(const Path& name) override {
        TRY(ask_hook("open_folder", name));
        // The inner folder is opened before the wrapper is constructed, so a failed opening leaves
        // `held_folders` as it was.
        return std::make_unique<OpenFolder>(files_, join(name), TRY(folder_->open_folder(name)));
    }

    IoResult<void> remove_file(const Path& name) override {
        TRY(ask_hook("remove_file", name));
        return folder_->remove_file(name);
    }

    IoResult<void> remove_empty_folder(const Path& name) override {
        TRY(ask_hook("remove_empty_folder", name));
        return folder_->remove_empty_folder(name);
    }

    IoResult<void> make_writable() override {
        TRY(ask_hook("make_writable"));
        return folder_->make_writable();
    }

private:
    Path::string_type join(const Path& name) const {
        return path_ + Path::preferred_separator + name.native();
    }

    // A path is made only for a hook: a tree thousands of levels deep would make each of them
    // cost as many parts.
    IoResult<void> ask_hook(std::string_view operation, const Path& name = {}) const {
        if (!files_.hook) return {};
        // `list` and `make_writable` give no name, and the hook then gets the path of the folder
        // itself.
        return files_.ask_hook(operation, name.empty() ? Path(path_) : Path(join(name)));
    }

    FaultyFiles& files_;
    Path::string_type path_;
    std::unique_ptr<Folder> folder_;
};

IoResult<void> fault(IoErrorKind kind) {
    return fail(make_error_of_kind(kind));
}

// Takes the place of any hook set before. The operation must match in full, so "open" does not
// fail "open_folder", while the path is compared only by its end: "b.txt" also matches "ab.txt".
// The default empty ending matches every path.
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
    // Asks the system directly, so no hook sees this look. A path that cannot be examined, such as
    // a destination that does not exist yet, is let through, and so is a folder.
    const auto status = system_files().examine(path);
    const bool refuses = status && status->kind == FileKind::File && status->read_only;
    return refuses ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
}

IoResult<std::unique_ptr<File>>
FaultyFiles::wrap(const Path& path, IoResult<std::unique_ptr<File>> file) {
    // A failed opening returns here, before an `OpenFile` exists that would count as a holder.
    return std::make_unique<OpenFile>(*this, path, TRY(std::move(file)));
}

IoResult<std::unique_ptr<File>> FaultyFiles::open(const Path& path, OpenMode mode) {
    TRY(ask_hook("open", path));
    // The hook comes first, so its error wins over the refusal of a read-only file.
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
    return std::make_unique<OpenFolder>(
        *this, folder.native(), TRY(system_files().open_folder(folder)));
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

IoResult<IdentifiedFile> FaultyFiles::identify(const Path& path) {
    TRY(ask_hook("identify", path));
    IdentifiedFile found = TRY(system_files().identify(path));
    // Must come before `renumber`, which takes the folder from the noted place. After a move made
    // behind this class's back, the old place would still decide.
    note_place(found.id, path);
    found.id = renumber(found.id, path, false);
    return found;
}

namespace {

// Tells real files apart in `disk_`, whatever number they show. The time of birth is part of it,
// so a new file that got an old one's inode can have a record of its own.
std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint64_t>
make_key(const FileId& real) {
    return {real.volume, real.number_high, real.number_low, real.born};
}

} // namespace

FileId FaultyFiles::renumber(const FileId& real, const Path& place, bool held) const {
    FileId shown = real;
    if (numbering == Numbering::Lasting) return shown;
    disk_.update([&](Disk& disk) {
        Seen& file = disk.files[make_key(real)];
        switch (numbering) {
            case Numbering::Lasting: break;
            case Numbering::ByFolder: {
                // The noted place wins over the caller's. An open file still carries the path it
                // was opened by, and would otherwise miss its move to another folder.
                const Path& where = file.place.empty() ? place : file.place;
                // Files in one folder are all changed by the same hash, so different numbers there
                // stay different. Moving "a/x" to "b/x" brings in the hash of "b" instead.
                shown.number_low ^= std::hash<std::string>()(to_text(where.parent_path()));
                break;
            }
            case Numbering::ByOpening:
                // Two looks at a file that nobody holds raise `loads` to 1 and then 2, so the
                // numbers differ. While a holder exists, `loads` stands still, even for a look by
                // path.
                if (file.holders == 0 && !held) ++file.loads;
                shown.number_high ^= file.loads << 32;
                break;
            case Numbering::None: shown = FileId{.volume = real.volume}; break;
            case Numbering::Reused:
                std::tie(shown.number_high, shown.number_low) = give_number(disk, real, place);
                // With the time and the generation cleared, a file that took over a number looks
                // the same as the deleted one.
                shown.born = shown.generation = 0;
                break;
        }
    });
    return shown;
}

void FaultyFiles::note_place(const FileId& real, const Path& place) const {
    if (numbering != Numbering::ByFolder) return;
    disk_.update([&](Disk& disk) { disk.files[make_key(real)].place = place; });
}

void FaultyFiles::note_holder(const FileId& real, int change) const {
    disk_.update([&](Disk& disk) {
        // A first opening makes `holders` 1 and raises `loads`; a second one beside it makes
        // `holders` 2 and leaves `loads`. Once both are closed, the next opening raises `loads`
        // again.
        Seen& file = disk.files[make_key(real)];
        // A file that is loaded afresh gets a new number.
        if (file.holders == 0 && change > 0) ++file.loads;
        file.holders += change;
    });
}

/// A file new to the disk takes over the number of one deleted under its name, and otherwise shows
/// its own, or one never given before where another file shows that.
FaultyFiles::Number FaultyFiles::give_number(Disk& disk, const FileId& real, const Path& place) {
    // Runs inside an update of `disk_`, since it reads and changes several of its maps together.
    const FileKey key = make_key(real);
    Seen& file = disk.files[key];
    if (file.number) {
        const auto owner = disk.owners.find(*file.number);
        // A remembered number holds only while this file still owns it. After a deletion another
        // file may have taken it over, and then this identity needs a number again.
        if (owner != disk.owners.end() && owner->second == key) return *file.number;
    }
    Number number(real.number_high, real.number_low);
    // `extract` also removes the entry, so a freed number is handed on once and not to every later
    // file of that name.
    if (const auto freed = disk.vacated.extract(place)) {
        number = freed.mapped();
    } else if (disk.owners.contains(number)) {
        // Made-up numbers have a high part of 2^63 and a low part that counts 1, 2, 3, which keeps
        // them apart from each other.
        number = Number(std::uint64_t{1} << 63, ++disk.numbers_made);
    }
    // For a number taken over, this replaces the deleted file as its owner.
    disk.owners[number] = key;
    file.number = number;
    return number;
}

/// A file that nobody holds leaves its number free for the next one made under its name.
std::optional<FaultyFiles::Number> FaultyFiles::find_freed_number(const Path& path) const {
    // Has to run before the deletion, as the identity can no longer be looked up by path
    // afterwards.
    if (numbering != Numbering::Reused) return std::nullopt;
    const auto real = system_files().identify(path);
    if (!real) return std::nullopt;
    // Gives the file a number now if none was ever shown, so that there is one to leave behind.
    const FileId shown = renumber(real->id, path, false);
    const bool held = disk_.update([&](Disk& disk) {
        return disk.files[make_key(real->id)].holders > 0;
    });
    if (held) return std::nullopt;
    return Number(shown.number_high, shown.number_low);
}

IoResult<std::vector<FolderEntry>> FaultyFiles::list(const Path& folder) {
    TRY(ask_hook("list", folder));
    return system_files().list(folder);
}

IoResult<std::vector<Path>> FaultyFiles::list_names(const Path& folder) {
    TRY(ask_hook("list_names", folder));
    return system_files().list_names(folder);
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
    // The identity is read while the file still stands at `from`, but its new place is noted only
    // after the move has succeeded. A failed move thus leaves the number unchanged.
    std::optional<FileId> moved;
    if (numbering == Numbering::ByFolder) {
        if (const auto real = system_files().identify(from)) moved = real->id;
    }
    TRY(system_files().move(from, to));
    if (moved) note_place(*moved, to);
    return {};
}

IoResult<void> FaultyFiles::copy(const Path& from, const Path& to) {
    TRY(ask_hook("copy", to));
    TRY(guard_read_only(to));
    return system_files().copy(from, to);
}

IoResult<void> FaultyFiles::remove_file(const Path& path) {
    TRY(ask_hook("remove_file", path));
    const auto freed = find_freed_number(path);
    TRY(system_files().remove_file(path));
    // Reached only when the deletion succeeded. If "a" showed the number (0, 7), a new file made
    // as "a" shows (0, 7) too, even where the disk gave it (0, 9).
    if (freed) disk_.update([&](Disk& disk) { disk.vacated[path] = *freed; });
    return {};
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
