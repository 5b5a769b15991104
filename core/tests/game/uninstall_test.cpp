#include "game/uninstall.h"

#include <gtest/gtest.h>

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
    const Tree others = read_tree(home.path());
    write_tree(home / "kestrune", GAME);
    make_folder_link(home / "kestrune/link", home / "Other");

    for (const char* name : {"Other", "unrecorded/Kestrune"}) {
        EXPECT_EQ(uninstall_game(home / name, "KESTRUNE").error().text, "not a client install");
    }
    EXPECT_TRUE(uninstall_game(home / "kestrune", "KESTRUNE"));
    EXPECT_FALSE(system_files().exists(home / "kestrune"));

    make_folder_link(home / "kestrune", home / "Other");
    EXPECT_TRUE(uninstall_game(home / "kestrune/", "KESTRUNE"));
    EXPECT_EQ(read_tree(home.path()), others);
}

TEST(Uninstall, CanBeTriedAgainAfterAFileWouldNotGo) {
    for (const char* locked : {"a.pak", "game.exe", "object"}) {
        const TemporaryFolder home;
        write_tree(home / "Kestrune", GAME);
        write_file(home / "Kestrune/.torvyn/staging/object", "");
        FaultyFiles files;
        files.fail_always("remove_file", IoErrorKind::SharingViolation, locked);

        EXPECT_FALSE(uninstall_game(home / "Kestrune", "Kestrune", files));
        EXPECT_TRUE(uninstall_game(home / "Kestrune", "Kestrune")) << locked;
        EXPECT_FALSE(files.exists(home / "Kestrune"));
    }
}

} // namespace
} // namespace torvyn::test
