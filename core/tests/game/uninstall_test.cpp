/*
 * Checks on real temporary folders what uninstalling a game deletes, what it refuses and how it
 * recovers from a file that will not go. A folder is taken only when its name matches the game's,
 * in any letter case, and it holds .torvyn/installed.json. That record stays while another file is
 * left, so a removal that failed halfway can be run again. Tests that need a failing removal or
 * read-only marks pass a FaultyFiles.
 */
#include "game/uninstall.h"

#include <utility>

#include <gtest/gtest.h>

#include "downloader/install_folder.h"
#include "downloader/install_record.h"
#include "downloader/install_task.h"
#include "manifest/manifest.h"
#include "studio_fixture/local_studio.h"
#include "support/faulty_files.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

const Tree GAME = {{".torvyn/installed.json", "{}"}, {"data/a.pak", "a"}, {"game.exe", "exe"}};

TEST(Uninstall, DeletesOnlyAFolderOfTheGamesNameWithARecord) {
    const TemporaryFolder home;
    write_tree(home / "Other", GAME);
    write_file(home / "unrecorded/Kestrune/game.exe", "exe");
    // Taken before the third folder is written, so the last check wants exactly that folder gone.
    const Tree others = read_tree(home.path());
    write_tree(home / "kestrune", GAME);

    // The first folder has a record but another name, the second the right name but no record.
    // Either lack is enough for a refusal.
    for (const char* name : {"Other", "unrecorded/Kestrune"}) {
        EXPECT_EQ(uninstall_game(home / name, "KESTRUNE").error().text, "not a client install");
    }
    EXPECT_TRUE(uninstall_game(home / "kestrune", "KESTRUNE"));
    EXPECT_FALSE(system_files().exists(home / "kestrune"));
    EXPECT_EQ(read_tree(home.path()), others);
}

TEST(Uninstall, DeletesNothingBehindALink) {
    const TemporaryFolder home;
    write_tree(home / "outside", GAME);
    write_tree(home / "a/Kestrune", GAME);
    // One link lies inside the game folder, the other takes the place of the game folder and is
    // named below with a slash at its end. Both lead to a folder with a record of its own, whose
    // files must all survive.
    make_folder_link(home / "a/Kestrune/link", home / "outside");
    make_folder_link(home / "Kestrune", home / "outside");

    for (const char* name : {"a/Kestrune", "Kestrune/"}) {
        // Wine cannot delete the link itself.
        EXPECT_TRUE(uninstall_game(home / name, "Kestrune") || ON_WINDOWS);
        EXPECT_EQ(read_tree(home / "outside"), GAME);
    }
}

TEST(Uninstall, RemovesAllElseAndCanBeTriedAgainAfterAFileWouldNotGo) {
    // No ending stands for whichever file the removal meets first, so that one that stopped there
    // would leave others, whatever order the folders list their entries in.
    for (const char* locked : {"a.pak", "game.exe", "object", ""}) {
        const TemporaryFolder home;
        write_tree(home / "Kestrune", GAME);
        write_file(home / "Kestrune/.torvyn/staging/object", "");
        FaultyFiles files;
        // exchange() runs only for a path that matches, so the first matching removal fails and
        // later ones go through.
        files.hook = [&, failed = false](std::string_view operation, const Path& path) mutable {
            const bool fails = operation == "remove_file" && to_text(path).ends_with(locked);
            return fails && !std::exchange(failed, true) ? fault(IoErrorKind::SharingViolation)
                                                         : IoResult<void>();
        };

        EXPECT_FALSE(uninstall_game(home / "Kestrune", "Kestrune", files));
        const Tree left = read_tree(home / "Kestrune");
        // Of 4 files, the refused one and the record are left. Without the record, the second try
        // below would be refused as not a client install.
        EXPECT_EQ(left.size(), 2) << locked;
        EXPECT_TRUE(left.contains(".torvyn/installed.json"));
        EXPECT_TRUE(uninstall_game(home / "Kestrune", "Kestrune")) << locked;
        EXPECT_FALSE(files.exists(home / "Kestrune"));
    }
}

// As `attrib +r /s` leaves a folder: every file in it marked read-only, as Windows and Wine run by
// a player honour the mark.
TEST(Uninstall, TakesAFolderMarkedReadOnlyOnceAnUpdateHasRemovedFilesFromIt) {
    const TemporaryFolder home;
    const Path folder = home / "Kestrune";
    LocalStudio server;
    FaultyFiles files;
    // The marks count for operations that go through `files`, so the install task and the
    // uninstall are both given it.
    files.honours_read_only = true;
    // On the first call there is no record to read, so the build stays unset and the task
    // installs. On the second call the recorded build turns it into an update.
    const auto install = [&] {
        const auto installed = read_complete_installed(folder);
        const auto result = run_install_task(
            {
                .api_client = build_api_client(CLIENT_VERSION, server.url()),
                .session_token = server.token(),
                .game_id = std::string(BUILTIN_GAME_ID),
                .install_path = folder,
                .installed_build = installed ? std::optional(installed->build) : std::nullopt,
                .live_transfer = new_live_transfer(),
                .control = std::make_shared<TransferControl>(),
            },
            {.files = files});
        return result ? result->outcome : result.error();
    };
    // The tree includes the files under .torvyn, so the record is marked as well.
    const auto mark_every_file = [&] {
        for (const auto& [name, bytes] : read_tree(folder)) {
            make_read_only(folder / to_path(name));
        }
    };
    // Compared with the first build, data/old.pak is gone, game.exe is changed and data/a.pak is
    // the same, so the update has to delete one marked file and replace another.
    const Tree update = {{"data/a.pak", "a"}, {"game.exe", "exe 2"}};

    server.publish({{"data/a.pak", "a"}, {"data/old.pak", "old"}, {"game.exe", "exe"}});
    ASSERT_EQ(install(), "Installed");
    mark_every_file();
    server.publish(update, {.version = "2.0.0"});
    EXPECT_EQ(install(), "Updated");
    Tree placed = read_tree(folder);
    // The launcher's own files are not part of the published list and would spoil the comparison.
    std::erase_if(placed, [](const auto& file) { return file.first.starts_with(".torvyn"); });
    EXPECT_EQ(placed, update);

    // Under Wine a folder that its player may not write shows as read-only, as one marked so.
    mark_every_file();
    for (const char* name : {".torvyn", "data", ""}) {
        make_folder_read_only(folder / name);
    }
    EXPECT_TRUE(uninstall_game(folder, "Kestrune", files));
    EXPECT_FALSE(system_files().exists(folder));
}

TEST(Uninstall, TakesATreeOfAnyDepthAndTheRecord) {
    const TemporaryFolder home;
    const Path folder = home / "Kestrune";
    write_tree(folder, GAME);
    // A file that was never part of the game, such as this one, goes with the rest, and so do
    // folders however deeply they are nested.
    write_file(folder / "saves/slot 1", "1");
    make_nested_folders(folder / "saves/deep", DEEP_TREE_LEVELS);
    EXPECT_TRUE(uninstall_game(folder, "Kestrune"));
    EXPECT_FALSE(system_files().exists(folder));
}

} // namespace
} // namespace torvyn::test
