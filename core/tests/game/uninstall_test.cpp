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
    make_folder_link(home / "a/Kestrune/link", home / "outside");
    make_folder_link(home / "Kestrune", home / "outside");

    for (const char* name : {"a/Kestrune", "Kestrune/"}) {
        // Wine cannot delete the link itself.
        EXPECT_TRUE(uninstall_game(home / name, "Kestrune") || ON_WINDOWS);
        EXPECT_EQ(read_tree(home / "outside"), GAME);
    }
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
