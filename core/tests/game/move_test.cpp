/*
 * Runs the task that moves an installed game on real temporary folders, then compares its message
 * and the trees left on disk. Each test starts with the game in its old folder, and a hook in
 * FaultyFiles can refuse an operation, change the disk or set the cancel flag. A move tries a
 * plain rename first; when that is refused, it copies into a folder beside the target and renames
 * the copy into place. Tests of the copying path therefore call force_copy() before move().
 */
#include "game/move.h"

#include <functional>
#include <utility>

#include <gmock/gmock.h>

#include "support/faulty_files.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

// The three files hold 2 + 5 + 3 = 10 bytes, the number that the space and progress checks below
// count on.
const Tree GAME = {{".torvyn/installed.json", "{}"}, {"data/a.pak", "12345"}, {"game.exe", "exe"}};
const std::string FAILED = "The move failed and the game stays where it was: ";

class Move : public testing::Test {
protected:
    Move() { write_tree(old_folder, GAME); }

    /// The failure, or "moved".
    std::string move(const Path& from, const Path& to) {
        const MovePlan plan = run_move_game_task(
            {.old_folder = from, .new_folder = to}, control, files);
        return plan.error.value_or("moved");
    }

    std::string move() { return move(old_folder, new_folder); }

    /// Refuses the first rename, as another drive does, and leaves the rest to `hook`.
    void force_copy(const FaultyFiles::Hook& hook = nullptr) {
        // The count lives in the lambda, so a new call of force_copy() starts again at zero.
        // `hook` never sees the refused rename, but it does see the later one that puts the
        // finished copy in place.
        files.hook = [hook, renames = 0](std::string_view operation, const Path& path) mutable {
            if (operation == "move" && renames++ == 0) return fault(IoErrorKind::Other);
            return hook ? hook(operation, path) : IoResult<void>();
        };
    }

    static std::string resolved(const Path& path) {
        return to_text(system_files().resolve(path).value());
    }

    // An empty home / "new" shows that the unfinished copy was removed too. The folder itself must
    // exist, as value() needs a listing.
    void expect_unmoved(const Tree& game = GAME) {
        EXPECT_EQ(read_tree(old_folder), game);
        EXPECT_TRUE(system_files().list(home / "new").value().empty());
    }

    // The two paths below are built from `home`, so it must stay declared before them.
    TemporaryFolder home;
    const Path old_folder = home / "old/Kestrune";
    const Path new_folder = home / "new/Kestrune";
    FaultyFiles files;
    MoveControl control;
};

TEST_F(Move, RenamesOverAnEmptyFolderWithoutNeedingSpace) {
    ASSERT_TRUE(files.create_folders(new_folder));
    // A copy would be refused without free space, so success shows that the folder was renamed.
    files.free_space = 0;
    EXPECT_EQ(move(), "moved");
    EXPECT_EQ(read_tree(new_folder), GAME);
    EXPECT_FALSE(files.exists(old_folder));
    EXPECT_EQ(control.total, 0);
}

TEST_F(Move, RefusesWhatWouldHarmTheGameOrOtherFiles) {
    write_tree(home.path(), {{"full/mine", "mine"}, {"file", "mine"}});
    make_folder_link(home / "link", home / "old");
    const Tree before = read_tree(home.path());
    const std::string occupied = " already has files in it. Choose an empty folder.";
    // Rows are old folder, new folder and answer. The slash of "link/" must not hide the link, and
    // a path that leads through the link into the install counts as inside it. The last two rows
    // name the folder that the game is already in, one by way of the link and one, on Windows, in
    // other letter case; they answer "moved" and change nothing.
    const std::tuple<Path, Path, std::string> cases[] = {
        {home / "missing", new_folder, "The installed game folder was not found."},
        {home / "file", new_folder, "The installed game folder was not found."},
        {home / "link", new_folder, "The installed game folder is a link. Move it by hand."},
        {old_folder, home / "link/", "The new folder is a link. Choose a normal folder."},
        {old_folder, home.path().root_path(),
         "Choose a folder inside a drive, not the drive itself."},
        {old_folder, home / "full/..", "Invalid folder."},
        {old_folder, home / "link/Kestrune/data/x", "Choose a folder outside the current install."},
        {old_folder, home / "old", "Choose a folder outside the current install."},
        {old_folder, home / "full", resolved(home / "full") + occupied},
        {old_folder, home / "file", resolved(home / "file") + occupied},
        {old_folder, home / "link/Kestrune", "moved"},
        {old_folder, home / (ON_WINDOWS ? "old/KESTRUNE" : "old/Kestrune"), "moved"},
    };
    for (const auto& [from, to, text] : cases) {
        EXPECT_EQ(move(from, to), text) << to;
    }
    EXPECT_THAT(
        move(old_folder, home / "file/x"), testing::StartsWith("Cannot create the new folder: "));
    EXPECT_EQ(read_tree(home.path()), before);
}

TEST_F(Move, CopiesBesideEarlierAttemptsAndKeepsTheTimes) {
    // The name that a copy takes first is in use, and so is a numbered one. Neither leftover may
    // be overwritten or removed.
    write_tree(home / "new", {{"Kestrune.moving/x", "x"}, {"Kestrune.moving-1", "y"}});
    set_modified_time(old_folder / "game.exe", 1234);
    force_copy();
    // For 10 bytes, the reserve plus 9 is one byte short, and the increment below makes it just
    // enough. The failed try has used up the refused rename, hence the second force_copy().
    files.free_space = MOVE_RESERVE + 9;
    EXPECT_EQ(move(), "Not enough space: the game needs 1 GB.");

    force_copy();
    ++*files.free_space;
    EXPECT_EQ(move(), "moved");
    EXPECT_EQ(read_tree(new_folder), GAME);
    // The game's 3 files and the 2 leftovers make 5, so the old files are gone and no second copy
    // remains.
    EXPECT_EQ(read_tree(home.path()).size(), GAME.size() + 2);
    EXPECT_EQ(files.examine(new_folder / "game.exe")->modified, 1234);
    EXPECT_EQ(control.total, 10);
    EXPECT_EQ(control.copied, 10);
}

TEST_F(Move, IsCancelledAtAnyFileEvenTheLast) {
    for (std::size_t last = 1; last <= GAME.size(); ++last) {
        std::size_t copies = 0;
        control.cancel = false;
        // The flag is set as copy number `last` begins, and that copy may go on. With last = 2 the
        // third copy must not start; with last = 3 nothing is left to copy, and the move must
        // still stop short of the final rename.
        force_copy([&](std::string_view operation, const Path&) {
            if (operation == "copy" && ++copies == last) control.cancel = true;
            return IoResult<void>();
        });
        EXPECT_EQ(move(), "Move cancelled. The game stays where it was.");
        EXPECT_EQ(copies, last);
        expect_unmoved();
    }
}

TEST_F(Move, LeavesTheGameWhereItWasWhenTheCopyFails) {
    const std::string error(describe_error_kind(IoErrorKind::DiskFull));
    // Rows are operation, last part of its path and answer. The "move" row hits the rename of the
    // finished copy, because force_copy() keeps the first rename from the hook.
    const std::tuple<std::string_view, std::string_view, std::string> cases[] = {
        {"create_folder", "Kestrune.moving", "Cannot write to the new folder: " + error},
        {"copy", "a.pak", FAILED + resolved(old_folder / "data/a.pak") + ": " + error},
        {"move", "Kestrune", FAILED + error},
    };
    for (const auto& row : cases) {
        force_copy([&](std::string_view operation, const Path& path) {
            const bool fails = operation == get<0>(row) && path.filename() == get<1>(row);
            return fails ? fault(IoErrorKind::DiskFull) : IoResult<void>();
        });
        EXPECT_EQ(move(), get<2>(row));
        expect_unmoved();
    }

    // An exception thrown inside a copy must come back as a message and not escape from the task.
    force_copy([](std::string_view operation, const Path&) {
        if (operation == "copy") throw std::bad_alloc();
        return IoResult<void>();
    });
    EXPECT_EQ(move(), "The move stopped unexpectedly. The game stays where it was.");
    EXPECT_EQ(read_tree(old_folder), GAME);
}

// As a faulty driver does: the rename goes through, and the folder that it renamed has lost files.
TEST_F(Move, KeepsTheOldFolderWhenTheNewOneLostFilesAsItWasRenamed) {
    const Path moving = home / "new/Kestrune.moving";
    const std::pair<const char*, std::function<void()>> drivers[] = {
        {"empties it",
         [&] {
             EXPECT_TRUE(system_files().remove_tree(moving));
             EXPECT_TRUE(system_files().create_folder(moving));
         }},
        {"drops a file", [&] { EXPECT_TRUE(system_files().remove_file(moving / "data/a.pak")); }},
        {"cuts a file short", [&] { write_file(moving / "game.exe", "ex"); }},
    };
    ASSERT_TRUE(system_files().create_folder(home / "new"));
    const Path target = to_path(resolved(home / "new")) / "Kestrune";
    for (const auto& [what, lose_files] : drivers) {
        SCOPED_TRACE(what);
        force_copy([&](std::string_view operation, const Path& path) {
            // The hook runs before the rename, while the copy still has its ".moving" name, so the
            // renamed folder already lacks the files.
            if (operation == "move" && path == target) lose_files();
            return IoResult<void>();
        });
        EXPECT_EQ(move(), FAILED + to_text(target) + " does not hold what was copied.");
        expect_unmoved();
    }
}

TEST_F(Move, DoesNotCopyALink) {
    write_file(home / "outside/save", "mine");
    make_folder_link(old_folder / "link", home / "outside");
    const Tree game = read_tree(old_folder);
    force_copy();
    // Only the game folder is resolved, as resolving the link as well would give the folder that
    // it points to.
    const Path link = to_path(resolved(old_folder)) / "link";
    EXPECT_EQ(move(), FAILED + to_text(link) + " is a link; links are not moved.");
    // The 4 bytes behind the link are not counted.
    EXPECT_EQ(control.total, 10);
    expect_unmoved(game);
}

} // namespace
} // namespace torvyn::test
