#include <fmt/format.h>

#include "base/digest.h"
#include "delivery.h"
#include "platform/process.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

/// An update with a little of everything, interrupted at one file operation after another.
class Interruption : public DeliveryTest {
protected:
    void SetUp() override {
        old_version = publish(old_game).version;
        request.install_path = home / "original";
        request.control = control;
        ASSERT_TRUE(run_install_task(request));
        request.install_path = folder;
        publish(new_game, {.version = "2.0.0", .delta_patches = true});
    }

    void restore_old_game() {
        files.hook = nullptr;
        files.remove_tree(folder).ignore();
        for (const Path& path : {Path("game.exe"), Path("same"), Path("stale"), record_path({})}) {
            ASSERT_TRUE(files.create_folders((folder / path).parent_path()));
            ASSERT_TRUE(files.copy(home / "original" / path, folder / path));
        }
    }

    /// A stale file may outlive a failure, since deleting it is only ever tried.
    bool holds(const Tree& release) const {
        return std::ranges::includes(read_game_files(), release);
    }

    void expect_honest_record_and_recovery() {
        if (const auto record = read_complete_installed(folder)) {
            EXPECT_TRUE(holds(record->version == "2.0.0" ? new_game : old_game));
        }
        files.hook = nullptr;
        EXPECT_THAT(install(), testing::AnyOf("Installed", "Updated", "Verified"));
        Tree recovered = read_game_files();
        recovered.erase("stale");
        EXPECT_TRUE(recovered == new_game);
        EXPECT_EQ(read_complete_installed(folder).value_or(Installed()).version, "2.0.0");
    }

    /// Leaves every object of the update in staging, and the record unfinished.
    void fail_at_first_placing() {
        files.hook = [&](std::string_view operation, const Path& path) {
            const bool is_placing = operation == "move" && !is_within(path, folder / CLIENT_FOLDER);
            return is_placing ? fault(IoErrorKind::Other) : IoResult<void>();
        };
        EXPECT_NE(install(), "Updated");
        files.hook = nullptr;
    }

    /// Runs the install in a process of its own that dies at the first change of a path with that
    /// ending.
    void die_at(std::string path_ending) {
        const auto launcher = start_process({
            .program = find_helper_program("dying_install"),
            .arguments = {server.url(), server.token(), to_text(folder), "0", path_ending},
        });
        ASSERT_TRUE(launcher) << launcher.error().message;
        EXPECT_EQ((*launcher)->wait().value(), 9);
    }

    std::string old_version;
    const Tree old_game = {{"game.exe", make_random_bytes(3000)}, {"same", "same"}, {"stale", "x"}};
    const Tree new_game = {
        {"game.exe", make_edited(old_game.at("game.exe"))},
        {"new/chunked", make_random_bytes(MIB + 1)},
        {"new/twin 1", "twins"},
        {"new/twin 2", "twins"},
        {"same", "same"},
    };
};

TEST_F(Interruption, ByAFailureOfAnyFileOperationIsSurvived) {
    int failing = 0;
    for (bool struck = true; struck && !HasFailure(); ++failing) {
        SCOPED_TRACE(failing);
        restore_old_game();
        std::atomic<int> operations = 0;
        files.hook = [&](std::string_view operation, const Path& path) -> IoResult<void> {
            EXPECT_TRUE(is_within(path, folder)) << operation << ' ' << path;
            return operations++ == failing ? fault(IoErrorKind::Other) : IoResult<void>();
        };
        const bool succeeded = install() == "Updated";
        EXPECT_TRUE(!succeeded || holds(new_game));
        struck = operations > failing;
        expect_honest_record_and_recovery();
    }
    EXPECT_GT(failing, 100);
}

TEST_F(Interruption, ByTheDeathOfTheProcessIsSurvived) {
    int fatal = 0;
    for (bool died = true; died && !HasFailure(); ++fatal) {
        SCOPED_TRACE(fatal);
        restore_old_game();
        const auto launcher = start_process({
            .program = find_helper_program("dying_install"),
            .arguments = {server.url(), server.token(), to_text(folder), std::to_string(fatal)},
        });
        ASSERT_TRUE(launcher) << launcher.error().message;
        const int exit_code = (*launcher)->wait().value();
        ASSERT_THAT(exit_code, testing::AnyOf(0, 9));
        died = exit_code != 0;
        expect_honest_record_and_recovery();
        EXPECT_TRUE(read_game_files() == new_game);
    }
    EXPECT_GT(fatal, 20);
}

TEST_F(Interruption, ThatComesOnceEveryObjectIsStagedFetchesNoneAgain) {
    // The patch is rebuilt into a ".partial" file, and placing begins with
    // "installed.json.partial".
    const std::function<void()> interruptions[] = {
        [&] { die_at(".partial"); },
        [&] { die_at("installed.json.partial"); },
        [&] {
            files.hook = [&](std::string_view operation, const Path& path) {
                if (operation == "open" && to_text(path).ends_with(".partial")) control->pause();
                return IoResult<void>();
            };
            EXPECT_EQ(install(), "paused");
        },
        [&] {
            files.hook = [&](std::string_view operation, const Path& path) {
                const bool is_placing = operation == "move" &&
                                        !is_within(path, staging_dir(folder));
                return is_placing ? fault(IoErrorKind::DiskFull) : IoResult<void>();
            };
            EXPECT_EQ(install(), install_error_hint(DownloadError{Kind::DiskFull}));
        },
    };
    for (int row = 0; const auto& interrupt : interruptions) {
        SCOPED_TRACE(row++);
        restore_old_game();
        control = std::make_shared<TransferControl>();
        interrupt();
        EXPECT_EQ(read_installed(folder).value_or(Installed()).version, old_version);
        EXPECT_FALSE(server.requests("/objects/").empty());

        files.hook = nullptr;
        control = std::make_shared<TransferControl>();
        server.clear_requests();
        EXPECT_THAT(install(), testing::AnyOf("Installed", "Updated"));
        EXPECT_THAT(list_fetches(), testing::IsEmpty());
        EXPECT_TRUE(read_game_files() == new_game);
    }
}

TEST_F(Interruption, IsResumedOnlyFromStagedFilesThatAreTheLaunchersOwnAndProveThemselves) {
    const std::string chunked = new_game.at("new/chunked");
    const Path outside = home / "outside";
    std::atomic<bool> unreadable = false;
    const auto append_bytes = [&](const Path& object) {
        ASSERT_TRUE(files.open(object, OpenMode::Append).value()->write(std::string(16, 'x')));
    };
    const auto fail_reads = [&](const Path&) { unreadable = true; };
    const auto put_folder = [&](const Path& object) {
        ASSERT_TRUE(files.remove_file(object));
        write_file(object / "inside", "x");
    };
    const auto hard_link = [&](const Path& object) {
        ASSERT_TRUE(files.remove_file(object));
        make_hard_link(object, outside);
    };
    const auto symbolic_link = [&](const Path& object) {
        ASSERT_TRUE(files.remove_file(object));
        make_folder_link(object, outside);
    };
    // The chunked object's sidecar lists both chunks; the rebuilt file travels whole. For the
    // links, the bytes of the file outside.
    const struct {
        const char* file;
        std::function<void(const Path&)> change;
        std::optional<std::string> outside;
        /// Wine makes a link to a file from the Linux side look like a plain file.
        bool runs_on_wine = true;
    } rows[] = {
        {"new/chunked", append_bytes},
        {"new/chunked", fail_reads},
        {"game.exe", put_folder},
        {"new/chunked", hard_link, make_edited(chunked)},
        {"game.exe", hard_link, new_game.at("game.exe")},
        {"new/chunked", symbolic_link, chunked, false},
    };
    for (int number = 0; const auto& row : rows) {
        SCOPED_TRACE(number++);
        if (ON_WINDOWS && !row.runs_on_wine) continue;
        restore_old_game();
        fail_at_first_placing();
        const Path object = object_path(folder, hash_bytes(new_game.at(row.file)));
        ASSERT_TRUE(files.is_file(object));
        if (row.outside) write_file(outside, *row.outside);
        unreadable = false;
        row.change(object);

        files.hook = [&](std::string_view operation, const Path& path) {
            // The reads fail on the file that was there, not on its name.
            if (path == object && operation == "remove_file") unreadable = false;
            const bool fails = unreadable && path == object && operation == "read";
            return fails ? fault(IoErrorKind::Other) : IoResult<void>();
        };
        EXPECT_THAT(install(), testing::AnyOf("Installed", "Updated"));
        files.hook = nullptr;
        EXPECT_TRUE(read_game_files() == new_game);
        EXPECT_EQ(read_complete_installed(folder).value_or(Installed()).version, "2.0.0");
        if (row.outside) {
            EXPECT_TRUE(read_file(outside) == *row.outside);
            EXPECT_EQ(files.count_links(outside).value_or(0), 1);
        }
    }
}

TEST_F(Interruption, OfAnUpdateLeavesNothingStagedOnceTheReleaseInPlaceIsVerified) {
    restore_old_game();
    // The unfinished record is written, but never takes the place of the finished one.
    files.hook = [&](std::string_view operation, const Path& path) {
        const bool is_record = operation == "move" && path == record_path(folder);
        return is_record ? fault(IoErrorKind::Other) : IoResult<void>();
    };
    EXPECT_NE(install(), "Updated");
    files.hook = nullptr;
    const Path unfinished = get_partial_path(record_path(folder));
    ASSERT_TRUE(files.exists(unfinished));
    ASSERT_FALSE(read_tree(staging_dir(folder)).empty());

    publish(old_game, {.version = old_version});
    EXPECT_EQ(install(), "Verified");
    EXPECT_FALSE(files.exists(staging_dir(folder)));
    EXPECT_FALSE(files.exists(unfinished));
    EXPECT_TRUE(read_game_files() == old_game);
}

TEST_F(Interruption, OfAnUpdateLeavesNoFileOfItWhenTheOldReleaseComesBack) {
    restore_old_game();
    int records = 0;
    files.hook = [&](std::string_view operation, const Path& path) {
        const bool is_record = operation == "open" && path.filename() == "installed.json.partial";
        return is_record && ++records == 2 ? fault(IoErrorKind::Other) : IoResult<void>();
    };
    EXPECT_NE(install(), "Updated");
    EXPECT_TRUE(std::ranges::includes(read_game_files(), new_game));

    files.hook = nullptr;
    publish(old_game, {.version = "3.0.0"});
    EXPECT_EQ(install(), "Installed");
    EXPECT_TRUE(read_game_files() == old_game);
}

/// Disks that number their files as FAT and exFAT do, or not at all. No number that changes, or
/// that is missing, may cost a file: a file is judged by its bytes when its number does not tell.
TEST_F(Interruption, EndsWholeOnDisksWhoseFileNumbersDoNotLast) {
    for (const Numbering numbering : {Numbering::ByFolder, Numbering::ByOpening, Numbering::None}) {
        SCOPED_TRACE(static_cast<int>(numbering));
        const auto run = [&](const std::string& expected) {
            files.numbering = numbering;
            EXPECT_EQ(install(), expected);
            EXPECT_TRUE(read_game_files() == new_game);
            files.numbering = Numbering::Lasting;
        };

        files.remove_tree(folder).ignore();
        run("Installed");

        restore_old_game();
        run("Updated");

        // Each object waits in staging, and the chunked one counts its first chunk as proved.
        restore_old_game();
        fail_at_first_placing();
        write_file(
            sidecar_path(object_path(folder, hash_bytes(new_game.at("new/chunked")))), "0\n");
        run("Installed");

        write_file(folder / "game.exe", make_edited(new_game.at("game.exe")));
        ASSERT_TRUE(files.remove_file(folder / "new/twin 1"));
        request.verify = true;
        run("Verified");
        request.verify = false;
    }
}

/// What a player's disk can hold where the launcher left something else, or what another program
/// puts there while it works.
class ForeignEntry : public Interruption {
protected:
    /// What the release's own object for that file, or its sidecar, is called.
    Path staged(const char* file) const {
        return object_path(folder, hash_bytes(new_game.at(file)));
    }
    Path sidecar(const char* file) const { return sidecar_path(staged(file)); }

    /// The bytes, read-only mark, names and time of every file outside.
    std::map<std::string, std::string> describe_outside() const {
        std::map<std::string, std::string> described;
        for (const auto& [name, bytes] : read_tree(outside)) {
            const Path path = outside / to_path(name);
            FileSystem& disk = system_files();
            const FileStatus status = disk.examine(path).value_or(FileStatus());
            described[name] = fmt::format(
                "{} bytes {:016x}, read-only {}, {} names, at {}", bytes.size(),
                std::hash<std::string>()(bytes), status.read_only,
                disk.count_links(path).value_or(0), status.modified);
        }
        return described;
    }

    /// Puts a link or another entry in place of what stands at the path.
    static void replace_with(const Path& path, const std::function<void(const Path&)>& make) {
        FileSystem& disk = system_files();
        if (disk.exists(path)) {
            ASSERT_TRUE(disk.remove_tree(path) || disk.remove_file(path));
        }
        make(path);
    }

    /// A hook that calls `change` once, just before the first operation on the path, or the first
    /// of that name.
    static FaultyFiles::Hook before_first(Path path, std::function<void()> change,
                                          std::string operation = "") {
        return
            [path = std::move(path), change = std::move(change), operation = std::move(operation),
             done = std::make_shared<std::atomic<bool>>(false)](
                std::string_view asked, const Path& used) {
                const bool strikes = used == path && (operation.empty() || asked == operation);
                if (strikes && !done->exchange(true)) change();
                return IoResult<void>();
            };
    }

    const Path outside = home / "outside";
    const Tree outside_files = {
        {"file", make_random_bytes(5000, 7)},
        {"read-only", "kept as it is"},
        {"folder/inside", "x"},
    };
};

TEST_F(ForeignEntry, NeverStallsARunNorChangesAFileOutside) {
    const auto fifo = [](const Path& path) { make_fifo(path); };
    const auto folder_with_a_file = [](const Path& path) { write_file(path / "inside", "x"); };
    const auto file = [](const Path& path) { write_file(path, "x"); };
    const auto link_to = [](Path target) {
        return [target = std::move(target)](const Path& path) { make_folder_link(path, target); };
    };
    const auto hard_link_to = [](Path target) {
        return [target = std::move(target)](const Path& path) { make_hard_link(path, target); };
    };
    const auto wrong_first_chunk = [&] {
        ASSERT_TRUE(files.open(staged("new/chunked"), OpenMode::Write).value()->write("wrong"));
    };
    const Path leftover = staging_dir(folder) / "leftover";
    const std::array placed = {"game.exe", "new/chunked", "new/twin 1", "new/twin 2"};

    const struct {
        const char* what;
        /// The update first stages every object, and leaves them there.
        bool staged;
        std::function<void()> change;
        /// Refusals and changes while the update runs.
        FaultyFiles::Hook during = nullptr;
        /// A link that takes a name while the launcher works may cost a second run.
        int runs = 1;
        bool on_windows = true;
    } rows[] = {
        {"a FIFO for an object", true, [&] { replace_with(staged("new/chunked"), fifo); }, nullptr,
         1, false},
        {"a FIFO for a sidecar", true, [&] { replace_with(sidecar("new/chunked"), fifo); }, nullptr,
         1, false},
        {"a folder for an object", true,
         [&] { replace_with(staged("new/chunked"), folder_with_a_file); }},
        {"a folder for a sidecar", true,
         [&] { replace_with(sidecar("new/chunked"), folder_with_a_file); }},
        {"the staging folder as a file", false, [&] { replace_with(staging_dir(folder), file); }},
        // Wine cannot delete a link that was made on the Linux side.
        {"the staging folder as a link outside", false,
         [&] { replace_with(staging_dir(folder), link_to(outside / "folder")); }, nullptr, 1,
         false},
        {"a read-only object with a wrong chunk, and its sidecar", true,
         [&] {
             wrong_first_chunk();
             make_read_only(staged("new/chunked"));
             make_read_only(sidecar("new/chunked"));
         }},
        {"a read-only record and game files, one to get a copy of a shared object", false,
         [&] {
             write_tree(folder, {{"new/twin 1", "old twins"}, {"new/twin 2", "old twins"}});
             for (const auto& [name, bytes] : read_game_files()) {
                 make_read_only(folder / to_path(name));
             }
             make_read_only(record_path(folder));
         }},
        {"game files that are hard links to files outside", false,
         [&] {
             ASSERT_TRUE(files.create_folder(folder / "new"));
             make_hard_link(folder / "new/twin 1", outside / "file");
             make_hard_link(folder / "new/twin 2", outside / "read-only");
         }},
        {"a stale object whose delete is refused", true,
         [&] {
             wrong_first_chunk();
             ASSERT_TRUE(files.remove_file(sidecar("new/chunked")));
         },
         [&](std::string_view operation, const Path& path) {
             const bool refused = operation == "remove_file" && path == staged("new/chunked");
             return refused ? fault(IoErrorKind::AccessDenied) : IoResult<void>();
         }},
        {"a symbolic link that takes an object's name before it is written", false, [] {},
         before_first(
             staged("new/chunked"), [&] { link_to(outside / "file")(staged("new/chunked")); },
             "open"),
         2, false},
        {"a hard link that takes an object's name before it is written", false, [] {},
         before_first(
             staged("new/chunked"), [&] { hard_link_to(outside / "file")(staged("new/chunked")); },
             "open"),
         2},
        {"a link that takes a folder's place while the staging folder goes", false,
         [&] { write_file(leftover / "inside", "x"); },
         before_first(leftover,
                      [&] {
                          ASSERT_TRUE(system_files().move(leftover, home / "moved"));
                          make_folder_link(leftover, outside / "folder");
                      })},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        if (ON_WINDOWS && !row.on_windows) continue;
        restore_old_game();
        files.remove_tree(outside).ignore();
        files.remove_tree(home / "moved").ignore();
        write_tree(outside, outside_files);
        make_read_only(outside / "read-only");
        const auto before = describe_outside();
        if (row.staged) fail_at_first_placing();
        control = std::make_shared<TransferControl>();
        row.change();

        files.honours_read_only = true;
        files.hook = row.during;
        // An update that an earlier run left unfinished counts as an install.
        const auto succeeded = testing::AnyOf("Installed", "Updated");
        std::string outcome;
        for (int run = 0; run < row.runs && !testing::Matches(succeeded)(outcome); ++run) {
            outcome = install();
        }
        files.hook = nullptr;
        files.honours_read_only = false;
        EXPECT_THAT(outcome, succeeded);
        EXPECT_TRUE(read_game_files() == new_game);
        EXPECT_EQ(read_complete_installed(folder).value_or(Installed()).version, "2.0.0");
        EXPECT_EQ(describe_outside(), before);
        for (const char* name : placed) {
            const auto status = files.examine(folder / to_path(name));
            EXPECT_TRUE(status && !status->read_only) << name;
        }
    }
}

TEST_F(ForeignEntry, ProvesOnlyTheFileThatWasHashedAndPlacesNothingElse) {
    const Path object = staged("new/chunked");
    const Path target = folder / "new/chunked";
    // "new/twin 1" gets a copy of the object that "new/twin 2" takes.
    const Path copy = with_suffix(staged("new/twin 1"), ".copy");
    const Path copy_target = folder / "new/twin 1";
    const auto deleted = [&] { ASSERT_TRUE(system_files().remove_file(object)); };
    const auto symbolic_link_at = [&](Path path) {
        return [&, path] {
            replace_with(path, [&](const Path& at) { make_folder_link(at, outside / "file"); });
        };
    };
    const auto hard_link = [&] {
        replace_with(object, [&](const Path& path) { make_hard_link(path, outside / "file"); });
    };
    // Deleted and made again at once, so that the new file may take the old one's number.
    const auto made_afresh = [&](Path path) {
        return [this, path] {
            const std::uint64_t size = files.examine(path).value().size;
            ASSERT_TRUE(files.remove_file(path));
            ASSERT_TRUE(files.write(path, std::string(size, 'x')));
        };
    };

    // Each try of a row makes its hook afresh, with state of its own.
    using MakeHook = std::function<FaultyFiles::Hook()>;
    // The run proves the staged first chunk, then opens the object to write the second.
    const auto after_the_proof = [&](std::function<void()> change) -> MakeHook {
        return [=] {
            auto read = std::make_shared<std::atomic<bool>>(false);
            auto done = std::make_shared<std::atomic<bool>>(false);
            return [=](std::string_view operation, const Path& path) {
                if (path != object) return IoResult<void>();
                if (operation == "read") *read = true;
                if (operation == "open" && *read && !done->exchange(true)) change();
                return IoResult<void>();
            };
        };
    };
    // Strikes as the run opens the object in that phase: to hash it to its end, or to place it.
    const auto as_opened_while =
        [&](TransferPhase phase, std::function<void()> change) -> MakeHook {
        return [=, this]() -> FaultyFiles::Hook {
            auto done = std::make_shared<std::atomic<bool>>(false);
            return [=, this](std::string_view operation, const Path& path) {
                const auto shown = request.live_transfer->get();
                const bool in_phase = shown && shown->phase == phase;
                if (path == object && operation == "open" && in_phase && !done->exchange(true)) {
                    change();
                }
                return IoResult<void>();
            };
        };
    };
    const auto before_the_final_hash = [&](std::function<void()> change) {
        return as_opened_while(TransferPhase::Verifying, std::move(change));
    };
    // The copy holds a few bytes, written at once; what comes next on the disk is its placing.
    const auto once_written = [&](std::function<void()> change) -> MakeHook {
        return [=] {
            auto written = std::make_shared<std::atomic<bool>>(false);
            auto done = std::make_shared<std::atomic<bool>>(false);
            return [=](std::string_view operation, const Path& path) {
                if (*written && !done->exchange(true)) change();
                if (operation == "write" && path == copy) *written = true;
                return IoResult<void>();
            };
        };
    };
    // The object is gone as the run opens it to write the chunk, and a file stands there when it
    // looks again.
    const auto put_back_while_opened = [&]() -> MakeHook {
        return [=, this] {
            auto proved = std::make_shared<std::atomic<bool>>(false);
            auto step = std::make_shared<std::atomic<int>>(0);
            return [=, this](std::string_view operation, const Path& path) {
                if (path != object) return IoResult<void>();
                if (operation == "read") *proved = true;
                if (operation == "open" && *proved && *step == 0) {
                    ++*step;
                    EXPECT_TRUE(system_files().remove_file(object));
                } else if (operation == "examine" && *step == 1) {
                    ++*step;
                    write_file(object, std::string(new_game.at("new/chunked").size(), 'x'));
                }
                return IoResult<void>();
            };
        };
    };
    const auto before_placing = [&](const Path& placed, std::function<void()> change) -> MakeHook {
        return [=] { return before_first(placed, change, "move"); };
    };

    const struct {
        const char* what;
        MakeHook during;
        /// What is lost before placing is fetched again in the same run; what placing finds
        /// wrong, in the next.
        int runs = 1;
        /// Wine makes a link to a file from the Linux side look like a plain file.
        bool on_windows = true;
        /// A file made afresh takes a deleted one's number only now and then.
        int tries = 1;
    } rows[] = {
        {"deleted before its first write", after_the_proof(deleted)},
        {"made afresh before its first write", after_the_proof(made_afresh(object))},
        {"a symbolic link before its first write", after_the_proof(symbolic_link_at(object)), 1,
         false},
        {"a hard link before its first write", after_the_proof(hard_link)},
        {"put back as it is opened for its first write", put_back_while_opened()},
        {"deleted before its final hash", before_the_final_hash(deleted)},
        {"made afresh before its final hash", before_the_final_hash(made_afresh(object))},
        {"a symbolic link before its final hash", before_the_final_hash(symbolic_link_at(object)),
         1, false},
        {"a hard link before its final hash", before_the_final_hash(hard_link)},
        {"made afresh between its final hash and placing",
         as_opened_while(TransferPhase::Placing, made_afresh(object)), 2},
        {"deleted just before it is placed", before_placing(target, deleted), 2},
        {"made afresh just before it is placed", before_placing(target, made_afresh(object)), 2},
        {"a symbolic link just before it is placed",
         before_placing(target, symbolic_link_at(object)), 2, false},
        // Windows keeps the name of a file that placing holds open until it lets go, so no link
        // can take that name there.
        {"a hard link just before it is placed", before_placing(target, hard_link), 2, false},
        {"a copy made afresh once it is written", once_written(made_afresh(copy)), 2, true, 20},
        {"a copy as a symbolic link just before it is placed",
         before_placing(copy_target, symbolic_link_at(copy)), 2, false, 20},
    };
    const auto try_row = [&](const auto& row, Numbering numbering) {
        restore_old_game();
        files.remove_tree(outside).ignore();
        write_tree(outside, outside_files);
        make_read_only(outside / "read-only");
        const auto before = describe_outside();
        // The staged object is whole, but its list counts only its first chunk as proved.
        fail_at_first_placing();
        write_file(sidecar("new/chunked"), "0\n");
        control = std::make_shared<TransferControl>();

        files.hook = row.during();
        files.numbering = numbering;
        bool succeeded = false;
        for (int run = 0; run < row.runs && !succeeded; ++run) {
            const std::string outcome = install();
            succeeded = outcome == "Updated" || outcome == "Installed";
            // No run may claim a release that the bytes on the disk are not, and one that placing
            // stops blames the staged data, not the game.
            EXPECT_TRUE(!succeeded || read_game_files() == new_game) << outcome;
            EXPECT_TRUE(succeeded || outcome == install_error_hint(DownloadError{Kind::Corrupt}))
                << outcome;
        }
        files.hook = nullptr;
        files.numbering = Numbering::Lasting;
        EXPECT_TRUE(succeeded);
        EXPECT_EQ(install(), "Verified");
        EXPECT_TRUE(read_game_files() == new_game);
        EXPECT_EQ(describe_outside(), before);
    };
    const auto count_failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };

    // Numbers that files made afresh take over show whether such a file could pass for the proved,
    // and a disk without numbers whether an unknown number could.
    const std::pair<Numbering, const char*> disks[] = {
        {Numbering::Lasting, "numbers as the disk gives"},
        {Numbering::Reused, "numbers reused"},
        {Numbering::None, "no numbers"},
    };
    for (const auto& [numbering, disk] : disks) {
        SCOPED_TRACE(disk);
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            if (ON_WINDOWS && !row.on_windows) continue;
            // A row's tries end at its first failure; the other rows still run.
            const int failures = count_failures();
            for (int attempt = 0; attempt < row.tries && count_failures() == failures; ++attempt) {
                try_row(row, numbering);
            }
        }
    }
}

TEST_F(ForeignEntry, ATreeOfAnyDepthInStagingNeitherCrashesNorStopsARunAndGoesWithStaging) {
    // More trees set aside at an object's name than a run could make room for again.
    const std::pair<Path, int> rows[] = {
        {staging_dir(folder) / "deep", 0}, {staged("new/chunked"), 17}};
    for (const auto& [top, set_aside] : rows) {
        SCOPED_TRACE(to_text(top.filename()));
        restore_old_game();
        ASSERT_TRUE(files.create_folders(staging_dir(folder)));
        make_nested_folders(top, DEEP_TREE_LEVELS);
        for (int number = 1; number <= set_aside; ++number) {
            const Path aside = with_suffix(top, fmt::format(".set-aside-{}", number));
            make_nested_folders(aside, MAX_TREE_DEPTH + 1);
        }
        std::string outcome;
        run_on_small_stack([&] { outcome = install(); });
        EXPECT_EQ(outcome, "Updated");
        EXPECT_FALSE(files.exists(staging_dir(folder)));
        EXPECT_TRUE(read_game_files() == new_game);
    }
}

} // namespace
} // namespace torvyn::test
