#include "platform/files.h"

#include <algorithm>
#include <deque>

namespace torvyn {
namespace {

bool is_folder(FileSystem& files, const Path& path) {
    const auto status = files.examine_target(path);
    return status && status->kind == FileKind::Folder;
}

/// None for a root and for a bare name.
std::optional<Path> find_parent(const Path& path) {
    Path parent = path.parent_path();
    if (parent.empty() || parent == path) return std::nullopt;
    return parent;
}

IoResult<std::string> read_whole(File& file) {
    constexpr std::size_t first_capacity = 16384;
    std::string bytes(first_capacity, '\0');
    std::size_t length = 0;
    while (const std::size_t count = TRY(file.read(std::span(bytes).subspan(length)))) {
        length += count;
        if (length == bytes.size()) bytes.resize(2 * length);
    }
    bytes.resize(length);
    return bytes;
}

/// A folder being emptied, with the entries it had when it was opened.
struct Level {
    /// Its name in the folder above.
    Path name;
    /// None while the walk has let it go.
    std::unique_ptr<Folder> folder;
    std::vector<FolderEntry> entries;
    std::size_t next = 0;
};

IoResult<Level> open_level(Path name, std::unique_ptr<Folder> folder) {
    // The folder goes too, so a mark that keeps its entries from going is taken off. Where that
    // fails, their removal says why.
    folder->make_writable().ignore();
    std::vector<FolderEntry> entries = TRY(folder->list());
    return Level{
        .name = std::move(name), .folder = std::move(folder), .entries = std::move(entries)};
}

/// Gives the folder of the entry, or none when it is to be removed as it is: whatever has taken
/// the folder's place since the listing goes as it stands.
IoResult<std::unique_ptr<Folder>> open_inner(Folder& folder, const FolderEntry& entry) {
    if (entry.status.kind != FileKind::Folder) return nullptr;
    auto inner = folder.open_folder(entry.name);
    if (!inner && inner.error().kind == IoErrorKind::NotPlain) return nullptr;
    return inner;
}

/// The first failure of a removal that goes on past it. An entry that is gone already needs no
/// removing.
class FirstFailure {
public:
    void note(const IoResult<void>& result) {
        if (!result && !error_ && result.error().kind != IoErrorKind::NotFound) {
            error_ = result.error();
        }
    }

    IoResult<void> result() const { return error_ ? fail(*error_) : IoResult<void>(); }

private:
    std::optional<IoError> error_;
};

static_assert(MAX_TREE_DEPTH >= 4, "the walk holds the top, the deepest level and two on its way");

/// Empties a folder depth first. The way down is a stack of levels, not of calls, so that no depth
/// can exhaust the thread's stack, and each folder is reached through the one above it. The walk
/// holds at most `MAX_TREE_DEPTH` folders: deeper down it lets go of the highest held below the
/// top, and on its way back walks down again from the nearest one held, holding some on the way
/// to walk down from later, so that a tree of any depth costs a few opens a level.
class TreeRemoval {
public:
    explicit TreeRemoval(Level top) { levels_.push_back(std::move(top)); }

    IoResult<void> run() {
        while (levels_.size() > 1 || levels_.back().next < levels_.back().entries.size()) {
            Level& level = levels_.back();
            if (level.next == level.entries.size()) {
                leave();
            } else {
                visit(level.entries[level.next++]);
            }
        }
        return failure_.result();
    }

private:
    std::size_t count_held() const { return 1 + held_.size(); }

    void let_go_of_highest() {
        levels_[held_.front()].folder.reset();
        held_.pop_front();
    }

    void visit(const FolderEntry& entry) {
        if (entry.status.kind == FileKind::Folder && count_held() == MAX_TREE_DEPTH) {
            let_go_of_highest();
        }
        Folder& folder = *levels_.back().folder;
        auto inner = open_inner(folder, entry);
        if (!inner) return failure_.note(fail(inner.error()));
        if (!*inner) return failure_.note(folder.remove_file(entry.name));
        auto opened = open_level(entry.name, std::move(*inner));
        if (!opened) return failure_.note(fail(opened.error()));
        levels_.push_back(std::move(*opened));
        held_.push_back(levels_.size() - 1);
    }

    void leave() {
        const Path name = std::move(levels_.back().name);
        // Windows would refuse to delete the folder while it is held.
        levels_.pop_back();
        held_.pop_back();
        if (!levels_.back().folder && !hold_again()) return;
        failure_.note(levels_.back().folder->remove_empty_folder(name));
    }

    /// Walks down to the deepest level from the nearest held above it. When not all on the way fit,
    /// it holds them evenly spaced with half the handles left, for the walks back down to the rest.
    /// A level that is no plain folder any more is removed as it stands, with the levels below it
    /// left to whoever took it; false when the deepest was not reached.
    bool hold_again() {
        // One handle for a folder passed on the way, and one for the next opened.
        while (MAX_TREE_DEPTH - count_held() < 2) {
            let_go_of_highest();
        }
        const std::size_t from = held_.empty() ? 0 : held_.back();
        const std::size_t to = levels_.size() - 1;
        const std::size_t free = MAX_TREE_DEPTH - count_held();
        const std::size_t slots = std::max<std::size_t>(1, free / 2);
        const std::size_t step = to - from <= free ? 1 : (to - from + slots - 1) / slots;

        std::unique_ptr<Folder> passed;
        Folder* above = levels_[from].folder.get();
        for (std::size_t depth = from + 1; depth <= to; ++depth) {
            auto opened = above->open_folder(levels_[depth].name);
            if (!opened) {
                failure_.note(opened.error().kind == IoErrorKind::NotPlain
                                  ? above->remove_file(levels_[depth].name)
                                  : fail(opened.error()));
                levels_.erase(levels_.begin() + static_cast<std::ptrdiff_t>(depth), levels_.end());
                if (passed) {
                    levels_.back().folder = std::move(passed);
                    held_.push_back(depth - 1);
                }
                return false;
            }
            above = opened->get();
            if ((depth - from) % step == 0 || depth == to) {
                levels_[depth].folder = std::move(*opened);
                held_.push_back(depth);
                passed.reset();
            } else {
                passed = std::move(*opened);
            }
        }
        return true;
    }

    std::vector<Level> levels_;
    /// The levels held below the top, highest first.
    std::deque<std::size_t> held_;
    FirstFailure failure_;
};

IoResult<void> remove_contents(std::unique_ptr<Folder> top) {
    return TreeRemoval(TRY(open_level({}, std::move(top)))).run();
}

} // namespace

IoResult<std::string> FileSystem::read(const Path& path) {
    return read_whole(*TRY(open(path, OpenMode::Read)));
}

IoResult<std::string> FileSystem::read_plain(const Path& path) {
    return read_whole(*TRY(open_plain(path, OpenMode::Read)));
}

IoResult<void> FileSystem::write(const Path& path, std::string_view bytes) {
    const auto file = TRY(open(path, OpenMode::Replace));
    return file->write(bytes);
}

IoResult<void> FileSystem::write_durably(const Path& path, std::string_view bytes) {
    const auto file = TRY(open(path, OpenMode::Replace));
    TRY(file->write(bytes));
    return file->flush();
}

IoResult<void> FileSystem::replace(const Path& path, std::string_view bytes) {
    const Path partial = get_partial_path(path);
    TRY(write_durably(partial, bytes));
    return move(partial, path);
}

IoResult<void> FileSystem::create_folders(const Path& folder) {
    if (folder.empty()) return {};
    auto created = create_folder(folder);
    if (!created && created.error().kind == IoErrorKind::NotFound) {
        if (const auto parent = find_parent(folder)) {
            TRY(create_folders(*parent));
            created = create_folder(folder);
        }
    }
    if (created || is_folder(*this, folder)) return {};
    return created;
}

IoResult<void> FileSystem::remove_tree(const Path& folder) {
    const Path top = drop_final_separator(folder);
    const FileStatus status = TRY(examine(top));
    if (status.kind == FileKind::Link) return remove_file(top);
    if (status.kind != FileKind::Folder) return fail(IoError{.message = "Not a folder"});
    std::unique_ptr<Folder> opened = TRY(open_folder(top));
    TRY(remove_contents(std::move(opened)));
    return remove_empty_folder(top);
}

std::optional<FileKind> FileSystem::find_kind(const Path& path) {
    const auto status = examine(path);
    return status ? std::optional(status->kind) : std::nullopt;
}

bool FileSystem::exists(const Path& path) {
    return examine(path).has_value();
}

bool FileSystem::is_file(const Path& path) {
    const auto status = examine_target(path);
    return status && status->kind == FileKind::File;
}

Path get_partial_path(const Path& path) {
    return with_suffix(path, ".partial");
}

std::optional<DiskSpace> get_disk_free_space(const Path& path, FileSystem& files) {
    std::optional<Path> nearest = path;
    while (nearest && !files.examine_target(*nearest)) {
        nearest = find_parent(*nearest);
    }
    if (!nearest) return std::nullopt;
    const auto space = files.measure_volume(*nearest);
    return space ? std::optional(*space) : std::nullopt;
}

void remove_listed_files(std::vector<Path>& paths) {
    for (const Path& path : paths) {
        system_files().remove_file(path).ignore();
    }
    paths.clear();
}

} // namespace torvyn
