/*
 * Three checks of differing strictness are tested. check_relative_path splits at slashes, allows a
 * narrow set of ASCII characters and returns the parts; is_plain_file_name takes a single name in
 * any script and refuses only what Windows would read otherwise; is_safe_folder_name is for one
 * short folder.
 */
#include <gmock/gmock.h>

#include "base/safe_path.h"

namespace torvyn {
namespace {

TEST(SafePath, GivesThePartsOfAnOrdinaryPath) {
    EXPECT_THAT(
        *check_relative_path("Game/Bin/run.exe"), testing::ElementsAre("Game", "Bin", "run.exe"));
    // These come close to device names: COM lacks its digit, COM10 has one too many, and CONSOLE
    // only begins like CON.
    for (const auto* path : {"a b/(x)+y_z-1.dat", ".config/x", "COM", "COM10", "console.txt",
                             "CONSOLE .txt", "a .txt", "x/COM .log"}) {
        EXPECT_TRUE(check_relative_path(path)) << path;
    }
}

TEST(SafePath, RefusesWhatCouldLeaveTheFolderOrNameADevice) {
    // A device is recognised in any case by what stands before the first dot, without the blanks
    // at its end: "nul.tar.gz" is nul and "con  .tar" is con.
    for (const auto* path :
         {"",      "/a",       "a/",       "a//b",       "./a",       "a/../b",
          "..",    " a",       "a ",       "a/b.",       "a\\b",      "C:/x",
          "~/x",   "é",        "con",      "nul.tar.gz", "x/Prn.log", "com0",
          "aux/x", "Lpt9.dll", "CON .txt", "con  .tar",  "COM1 .log", "x/NUL .dat"}) {
        EXPECT_FALSE(check_relative_path(path)) << path;
    }
}

TEST(SafePath, TellsPlainFileNamesFromWhatWindowsReadsOtherwise) {
    // Letters outside ASCII and a dot at the end pass here, though check_relative_path refuses
    // both.
    for (const auto* name : {"Kestrune Launcher", "Torvyn Client (beta)", "Jörð", "CONSOLE",
                             "COM10", "COM¹0", "CONIN", "a..b", ".hidden", "x.", ""}) {
        EXPECT_TRUE(is_plain_file_name(name)) << name;
    }
    // Windows counts the superscripts ¹, ² and ³ as digits of a port, so LPT³ is a device, while
    // COM¹0 above is too long to be one.
    for (const auto* name :
         {"..\\..\\Startup\\x",
          "a/b",
          "..",
          ".",
          " .",
          "C:",
          "C:x",
          "nul",
          "Con .lnk",
          "LPT3.exe",
          "conout$",
          "CONIN$ .txt",
          "LPT³",
          "a<b",
          "a>b",
          "a\"b",
          "a|b",
          "a?",
          "a*",
          "a\tb",
          "a\x1F"}) {
        EXPECT_FALSE(is_plain_file_name(name)) << name;
    }
}

TEST(SafePath, LimitsLengths) {
    EXPECT_TRUE(check_relative_path(std::string(240, 'a')));
    EXPECT_FALSE(check_relative_path(std::string(241, 'a')));
    EXPECT_TRUE(is_safe_folder_name(std::string(64, 'a')));
    EXPECT_FALSE(is_safe_folder_name(std::string(65, 'a')));
    // A slash is no separator here, as the name must be a single part.
    EXPECT_FALSE(is_safe_folder_name("a/b"));
}

TEST(SafePath, QuotesTheRefusedPathWithEscapes) {
    // A control character, a combining mark and a mark that reverses the text's direction are
    // written as code points, since they would be invisible or distort the message. The é is
    // printable and stays.
    EXPECT_EQ(check_relative_path("a\\b\"'\t\x01é\u0301\u202E").error(),
              R"(unsafe path "a\\b\"'\t\u{1}é\u{301}\u{202e}")");
}

} // namespace
} // namespace torvyn
