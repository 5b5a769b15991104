/*
 * Checks how the game folder's path is formed and created, when a folder listing can rule a name
 * out, and how staging is removed. The tests act on folders below the fixture's `home`, and a link
 * in the tree stands for whatever may lead elsewhere.
 */
#include "downloader/install_folder.h"

#include "delivery.h"
#include "downloader/folder_listings.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

using InstallFolder = InstallFolderTest;

TEST_F(InstallFolder, IsTheParentItselfWhenThatBearsTheName) {
    EXPECT_EQ(append_game_folder("Games", "KESTRUNE"), "Games/KESTRUNE");
    EXPECT_EQ(append_game_folder("Games/kestrune", "KESTRUNE"), "Games/kestrune");
    EXPECT_EQ(append_game_folder("Games/kestrune/", "KESTRUNE"), "Games/kestrune");
    // The whole last name is compared, so one that merely begins with the game's name still gets a
    // folder inside it. A match ignores letter case and keeps the spelling given.
    EXPECT_EQ(append_game_folder("Games/KESTRUNE2", "KESTRUNE"), "Games/KESTRUNE2/KESTRUNE");
}

TEST_F(InstallFolder, IsMadeOfPlainFoldersOnly) {
    ASSERT_TRUE(ensure_install_folder(folder, files));
    ASSERT_TRUE(ensure_plain_folders(folder, folder / "a/b", files));
    write_file(folder / "a/b/file", "");
    make_folder_link(folder / "link", folder / "a");

    const auto refusal = [&](const Path& path) {
        return ensure_plain_folders(folder, path, files).error().text;
    };
    EXPECT_EQ(refusal(home / "Kestrune2"), "outside root");
    EXPECT_EQ(refusal(folder / "a/b/file/c"), "unexpected folder");
    // The link leads to "a", where "b" is a plain folder, so only the link on the way can cause
    // the refusal.
    EXPECT_EQ(refusal(folder / "link/b"), "unexpected folder");
    EXPECT_EQ(ensure_install_folder(folder / "link", files).error().text,
              "install folder is not a plain folder");
}

TEST_F(InstallFolder, ListingsSpareALookOnlyAtANameThatAListedFolderLacks) {
    write_tree(folder, {{"Data.pak", ""}, {"locked/a", ""}});
    // A folder that cannot be listed rules nothing out, whereas one that does not exist holds
    // nothing.
    files.fail_always("list_names", IoErrorKind::AccessDenied, "locked");
    FolderListings listings(files);
    const std::pair<const char*, bool> cases[] = {
        {"Data.pak", true},
        // A disk may ignore the letter case, and a listing cannot tell how it folds other letters.
        {"DATA.PAK", true},
        {"é.pak", true},
        {"missing", false},
        {"none/a", false},
        {"locked/missing", true},
    };
    for (const auto& [name, may_hold] : cases) {
        EXPECT_EQ(listings.may_hold(folder / to_path(name)), may_hold) << name;
    }
}

TEST_F(InstallFolder, LosesItsStagingFolderButNothingBehindALink) {
    const Tree tree = {{"installed.json", "record"}, {"staging/object", "bytes"}};
    write_tree(folder / CLIENT_FOLDER, tree);
    write_file(home / "other/game.exe", "");
    make_folder_link(home / "other/.torvyn", folder / CLIENT_FOLDER);

    // Following the link would delete "staging/object" from the real client folder, which the
    // comparison would show.
    remove_staging(home / "other");
    EXPECT_EQ(read_tree(folder / CLIENT_FOLDER), tree);
    remove_staging(folder);
    EXPECT_EQ(read_tree(folder / CLIENT_FOLDER), (Tree{{"installed.json", "record"}}));
}

} // namespace
} // namespace torvyn::test
