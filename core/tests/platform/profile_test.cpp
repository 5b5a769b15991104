/*
 * Checks what the platform layer keeps for one user: the session token in the credential store,
 * registry keys, the launch-at-startup value and shortcut files. The tests write through one
 * function and read back through another, so both halves have to agree on names and encoding.
 * Where the stored form itself matters, a test goes under the public functions and compares raw
 * bytes or a spelled-out registry path.
 */
#include <gmock/gmock.h>

#include "base/utf8.h"
#include "platform/credential_store.h"
#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shortcuts.h"
#include "platform/startup.h"
#include "support/machine.h"
#include "support/sandbox.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

// GoogleTest builds a new fixture for each test, so every test has a sandbox of its own. The
// member is private because the bodies need it only to be alive, not to call it.
class UserProfile : public testing::Test {
    Sandbox sandbox_;
};

/// A text as a shortcut file holds it.
std::string as_stored(std::string_view text) {
    if (!ON_WINDOWS) return std::string(text);
    // The result is raw UTF-16 bytes, so "Second" becomes 12 bytes with a zero after each letter.
    // The size is passed explicitly because those zeros would end a plain C string.
    const std::u16string units = to_utf16(text);
    return {reinterpret_cast<const char*>(units.data()), units.size() * sizeof(char16_t)};
}

TEST_F(UserProfile, KeepsTheLatestSessionTokenUntilItIsDeleted) {
    EXPECT_EQ(load_session_token(), std::nullopt);
    // Deleting when nothing is stored counts as success.
    EXPECT_TRUE(delete_session_token());
    // The longer token comes first, so leftover bytes would show if the shorter one did not
    // replace it whole. 32 and 128 are also the shortest and longest lengths that load; the
    // neighbouring lengths 31 and 129 are refused below.
    for (const std::string& token : {std::string(128, 'a'), std::string(32, 'b')}) {
        EXPECT_TRUE(store_session_token(token));
        EXPECT_EQ(load_session_token(), token);
    }
    EXPECT_TRUE(delete_session_token());
    EXPECT_EQ(load_session_token(), std::nullopt);
}

TEST_F(UserProfile, StoresTheTokenWhereAndHowEarlierLaunchersDid) {
    store_session_token("ab");
    EXPECT_EQ(open_session_credential().target(), "Torvyn account session.Torvyn Client");
    // Two letters become two little-endian UTF-16 units, four bytes in all. The explicit 4 keeps
    // the embedded zeros in the expected string.
    EXPECT_EQ(open_session_credential().read(), std::string("a\0b\0", 4));
}

TEST_F(UserProfile, IgnoresACredentialThatCannotBeAToken) {
    for (const std::size_t length : {31, 129}) {
        // Storing does not check the length; the check is made on loading.
        EXPECT_TRUE(store_session_token(std::string(length, 'a')));
        EXPECT_EQ(load_session_token(), std::nullopt) << length;
    }
    // 65 bytes cannot be split into two-byte units, though rounding down would give an acceptable
    // 32. The other blob does make 32 units, but each is 0xD8D8, a high surrogate with no low one
    // after it, so it is not valid text.
    const std::string odd_length(65, 'a');
    const std::string unpaired_surrogates(64, '\xD8');
    for (const std::string& blob : {odd_length, unpaired_surrogates}) {
        EXPECT_TRUE(open_session_credential().write(blob));
        EXPECT_EQ(load_session_token(), std::nullopt);
    }
}

TEST_F(UserProfile, DeletesARegistryKeyWithItsSubkeysButNotItsNeighbours) {
    const std::string key = std::string(STARTUP_KEY) + "\\Test";
    EXPECT_TRUE(set_registry_text(key, "Text", "é"));
    // The number is above the signed 32-bit maximum of 2,147,483,647, so a signed conversion on
    // the way would spoil it.
    EXPECT_TRUE(set_registry_number(key + "\\Sub", "Number", 4'000'000'000));
    // This key is a sibling whose name merely begins with the deleted key's name, which a deletion
    // by text prefix would take too.
    EXPECT_TRUE(set_registry_number(key + "2", "Number", 1));
    EXPECT_EQ(get_registry_text(key, "Text"), "é");
    EXPECT_EQ(get_registry_number(key + "\\Sub", "Number"), 4'000'000'000U);
    // A value of the other type reads as absent and is not converted.
    EXPECT_EQ(get_registry_number(key, "Text"), std::nullopt);

    EXPECT_TRUE(delete_registry_tree(key));
    // A second deletion finds no key and still succeeds.
    EXPECT_TRUE(delete_registry_tree(key));
    EXPECT_FALSE(has_registry_key(key));
    EXPECT_FALSE(has_registry_key(key + "\\Sub"));
    EXPECT_TRUE(has_registry_key(key + "2"));
}

TEST_F(UserProfile, TheStartupValueQuotesTheExecutable) {
    const auto read_value = [] {
        return get_registry_text(
            R"(Software\Microsoft\Windows\CurrentVersion\Run)", "Torvyn Client");
    };
    EXPECT_TRUE(apply_launch_at_startup(false, false));
    // The path holds a blank, so without the quotes the command line would be ambiguous about
    // where the program's name ends.
    EXPECT_TRUE(set_startup_entry(R"(C:\My Apps\a.exe)", true, true));
    EXPECT_EQ(read_value(), R"("C:\My Apps\a.exe" --background)");
    EXPECT_TRUE(set_startup_entry(R"(C:\My Apps\a.exe)", true, false));
    EXPECT_EQ(read_value(), R"("C:\My Apps\a.exe")");

    EXPECT_TRUE(apply_launch_at_startup(false, true));
    EXPECT_EQ(read_value(), std::nullopt);
}

TEST_F(UserProfile, ShortcutsGoToTheDesktopAndTheStartMenu) {
    const auto [desktop, start_menu] = get_shortcut_paths("Torvyn Client");
    EXPECT_THAT(to_text(desktop.value()),
                testing::EndsWith(ON_WINDOWS ? R"(\Desktop\Torvyn Client.lnk)"
                                             : "/Desktop/Torvyn Client.desktop"));
    EXPECT_THAT(
        to_text(start_menu.value()),
        testing::EndsWith(
            ON_WINDOWS ? R"(\Roaming\Microsoft\Windows\Start Menu\Programs\Torvyn Client.lnk)"
                       : "/applications/Torvyn Client.desktop"));
}

TEST(Shortcuts, AreWrittenOnlyForATargetThatExists) {
    const TemporaryFolder folder;
    const Path target = folder / "app/a.exe";
    const Path shortcut = folder / "new/menu/a.lnk";
    EXPECT_FALSE(create_shortcut(shortcut, "First", target));
    // A refused call must not leave the shortcut's parent folders behind.
    EXPECT_FALSE(system_files().exists(folder / "new"));

    write_file(target, "program");
    EXPECT_TRUE(create_shortcut(shortcut, "First", target));
    // The same path is written twice: the first call has to create "new/menu", and the second has
    // to replace a shortcut that exists.
    EXPECT_TRUE(create_shortcut(shortcut, "Second", target));
    EXPECT_THAT(read_file(shortcut), testing::HasSubstr(as_stored("Second")));
    EXPECT_THAT(read_file(shortcut), testing::HasSubstr(as_stored(to_text(target))));
}

} // namespace
} // namespace torvyn::test
