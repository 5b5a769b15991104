#include <gtest/gtest.h>

#include "base/units.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "support/machine.h"
#include "support/sandbox.h"

namespace torvyn::test {
namespace {

TEST(Folders, GamesGoToARoomyDriveThatIsNotTheSystems) {
    const struct {
        std::vector<Drive> drives;
        std::string_view system_drive;
        std::optional<Path> expected;
    } cases[] = {
        {{{'C', 500 * GIB}, {'D', 40 * GIB}, {'E', 100 * GIB}}, "C:", "E:\\"},
        {{{'C', 10 * GIB}, {'D', 40 * GIB}, {'E', 40 * GIB}}, "C:", "D:\\"},
        {{{'C', 500 * GIB}, {'D', 32 * GIB}}, "C:", "D:\\"},
        {{{'C', 500 * GIB}, {'D', 32 * GIB - 1}}, "C:", "C:\\"},
        {{{'C', 40 * GIB}, {'D', 500 * GIB}}, "d:", "C:\\"},
        {{}, "C:", std::nullopt},
    };
    for (const auto& [drives, system_drive, expected] : cases) {
        EXPECT_EQ(choose_games_drive(drives, system_drive), expected);
    }
}

TEST(Folders, TheDefaultGamesFolderIsOnAFixedDriveOrElseTheFallback) {
    EXPECT_EQ(choose_default_games_dir(),
              ON_WINDOWS ? Path(R"(C:\Torvyn\Games)") : get_fallback_games_dir());
}

TEST(Folders, LocalAppDataComesFromTheEnvironmentFirst) {
    const auto earlier = get_environment_path("LOCALAPPDATA");
    set_environment("LOCALAPPDATA", "elsewhere");
    EXPECT_EQ(get_local_app_data_subdir("a", "b"), Path("elsewhere/a/b"));
    set_environment("LOCALAPPDATA", "");
    EXPECT_EQ(get_fallback_games_dir(), Path("Torvyn/Games"));
    set_environment("LOCALAPPDATA", std::nullopt);
    EXPECT_EQ(get_fallback_games_dir(),
              get_known_folder(KnownFolder::LocalAppData).value() / "Torvyn/Games");
    set_environment("LOCALAPPDATA", earlier);
}

TEST(Folders, OnlyTheSavedGamesFolderIsCreatedByAsking) {
    const Sandbox sandbox;
    const Path profile = get_known_folder(KnownFolder::Profile).value();
    EXPECT_EQ(get_saved_games_dir("Kestrune"), profile / "Saved Games/Kestrune");
    EXPECT_TRUE(system_files().exists(profile / "Saved Games/Kestrune"));
    EXPECT_TRUE(get_saved_games_dir("Kestrune"));

    EXPECT_EQ(get_config_dir(),
              profile / (ON_WINDOWS ? "AppData/Roaming" : ".config") / "com.torvynstudio.client");
    EXPECT_FALSE(system_files().exists(get_config_dir()));
}

TEST(Folders, TheProfileFolderIsShownAsATilde) {
    const Path profile = get_known_folder(KnownFolder::Profile).value();
    EXPECT_EQ(format_display_path(profile / "Downloads" / "x"),
              ON_WINDOWS ? R"(~\Downloads\x)" : "~/Downloads/x");
    EXPECT_EQ(format_display_path(profile), ON_WINDOWS ? "~\\" : "~/");
    EXPECT_EQ(format_display_path(with_suffix(profile, "2")), to_text(profile) + "2");
}

} // namespace
} // namespace torvyn::test
