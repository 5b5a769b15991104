/*
 * Checks how the settings file is read, repaired and saved. Most tests put exact text at the
 * settings path and load it: text that cannot be parsed gives the defaults as a whole, while
 * values that parse but are out of range are corrected one by one. The saving tests compare the
 * file's bytes afterwards, both when the save succeeds and when a step of it fails.
 */
#include <gmock/gmock.h>

#include "platform/folders.h"
#include "settings/settings_json.h"
#include "support/faulty_files.h"
#include "support/sandbox.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

/// Every value differs from its default.
constexpr std::string_view FULL_FILE = R"({
  "automaticUpdates": false,
  "launchOnStartup": true,
  "startMinimised": false,
  "closeToTray": false,
  "onGameLaunch": "quit",
  "limitDownload": true,
  "limitMbps": 7,
  "pauseWhilePlaying": false,
  "notifyDownload": false,
  "notifyUpdate": false,
  "notifyFriend": false,
  "notifyInGame": true,
  "sounds": false,
  "volume": 9,
  "reduceMotion": "on",
  "movingArt": false,
  "interfaceSize": 125,
  "backdropMood": "empire",
  "themePreset": "crimson",
  "accentOverride": " #a1B2c3 ",
  "density": "compact",
  "staySignedIn": false,
  "lastProfile": {
    "player": "p1",
    "name": "Åsa",
    "tag": "0001",
    "email": null
  },
  "catalog": [
    {
      "game": "kestrune",
      "title": "Kestrune",
      "folder": "Kestrune",
      "art": {
        "cover": "",
        "logo": "",
        "icon": ""
      },
      "platforms": []
    }
  ],
  "selected": "kestrune",
  "news": [
    {
      "id": "1",
      "title": "T",
      "summary": "S",
      "at": 5,
      "link": "L"
    }
  ],
  "seenClient": "1.0.4",
  "eulaAccepted": "1",
  "games": {
    "kestrune": {
      "installParent": "D:\\Spiele für mich",
      "desktopShortcut": false,
      "startMenuShortcut": false,
      "shortcuts": [
        "a.lnk"
      ],
      "launchOptions": "-windowed",
      "history": [
        {
          "version": "1.2",
          "what": "Updated",
          "at": 1700000000123
        }
      ]
    }
  },
  "gamesFolder": "E:\\Games",
  "defaultsVersion": 1
})";

class SettingsFile : public testing::Test {
protected:
    // Replaces whatever the file held, so one test can load many texts in turn.
    Settings load(std::string_view text) const {
        write_file(path, text);
        return load_settings(path);
    }

    // Members are initialised in the order they are declared, so the sandbox has to stay above the
    // path for the path to be worked out inside it.
    Sandbox sandbox;
    Path path = get_settings_path();
};

TEST_F(SettingsFile, IsWrittenBackByteForByte) {
    const Settings settings = load(FULL_FILE);
    // With the folder gone, the save has to create it again. The comparison of the whole tree then
    // also shows that no temporary file stays beside the settings.
    ASSERT_TRUE(system_files().remove_tree(get_config_dir()));
    EXPECT_TRUE(save_settings(settings, path));
    EXPECT_EQ(read_tree(get_config_dir()), (Tree{{"settings.json", std::string(FULL_FILE)}}));
}

TEST_F(SettingsFile, BrokenAnywhereGivesEveryDefault) {
    // No file exists yet, so this is also what a missing file gives.
    const Settings defaults = load_settings(path);
    // Each member follows a valid "sounds": false, which differs from the default, so keeping the
    // values read before the error would show. That is also why a second "sounds" is among the
    // cases: it is a duplicate. A volume of 300 breaks the file, while 250 is merely lowered to
    // 100 in the next test.
    for (const std::string member : {
             R"("volume": 300)",
             R"("volume": 40.5)",
             R"("limitMbps": -1)",
             R"("density": null)",
             R"("sounds": false)",
             R"("onGameLaunch": "Quit")",
             R"("news": [{}])",
             R"("games": {"a": {"history": [{"version": "1", "what": "Updated"}]}})",
             "\"selected\": \"\xFF\"",
         }) {
        EXPECT_EQ(load(R"({"sounds": false, )" + member + "}"), defaults) << member;
    }
    EXPECT_EQ(load("\xEF\xBB\xBF" + std::string(FULL_FILE)), defaults);
    // A parser that calls itself for each bracket without a limit would run out of stack here.
    EXPECT_EQ(load(std::string(100'000, '[')), defaults);
    // Takes every proper beginning of the file, from the empty text to the one that lacks just the
    // closing brace.
    for (std::size_t length = 0; length < FULL_FILE.size(); ++length) {
        EXPECT_FALSE(deserialize_settings(FULL_FILE.substr(0, length))) << length;
    }
}

TEST_F(SettingsFile, MeansTheSameAsItsRepairedForm) {
    // Numbers are moved to the nearest limit, such as 5000 to 2000, while unknown choices and
    // malformed colours fall back to the default. An object may also be written as an array of its
    // members in order, so "[false]" sets the first one, automaticUpdates. Of two games with the
    // same name the later counts, which is why the false in the first "a" is lost.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"limitMbps": 0, "volume": 250})", R"({"limitMbps": 1, "volume": 100})"},
        {R"({"limitMbps": 5000, "interfaceSize": 105})", R"({"limitMbps": 2000})"},
        {R"({"density": "Compact", "themePreset": "Crimson"})", "{}"},
        {R"({"accentOverride": "#a1b2c"})", "{}"},
        {R"({"accentOverride": "a1b2c3f"})", "{}"},
        {R"({"accentOverride": "#GGGGGG"})", "{}"},
        {R"({"onGameLaunch": {"open": null}, "new": {"a": []}})", R"({"onGameLaunch": "open"})"},
        {R"({"games": {"a": [null, false], "a": {}}})", R"({"games": {"a": [null, true, true]}})"},
        {"[false]", R"({"automaticUpdates": false})"},
    };
    for (const auto& [text, repaired] : cases) {
        Settings expected = deserialize_settings(repaired).value();
        // Parsing alone leaves the games folder unset; loading fills it in, so the expected value
        // needs it as well.
        expected.games_folder = choose_default_games_dir();
        EXPECT_EQ(load(text), expected) << text;
        // Loading must not write the repaired form back.
        EXPECT_EQ(read_file(path), text);
    }
}

TEST_F(SettingsFile, KeepsToTheOlderGamesFolderOnceThatHoldsSomething) {
    // An empty older folder is not enough to be chosen; one file in it, even without content, is.
    ASSERT_TRUE(system_files().create_folders(get_fallback_games_dir()));
    EXPECT_EQ(load_settings(path).games_folder, choose_default_games_dir());
    write_file(get_fallback_games_dir() / "a", "");
    EXPECT_EQ(load_settings(path).games_folder, get_fallback_games_dir());
}

TEST_F(SettingsFile, StaysWholeWhenASaveFails) {
    write_file(path, FULL_FILE);
    for (const auto* operation : {"open", "write", "flush", "move"}) {
        // A new instance each time means that just one step fails per save.
        FaultyFiles files;
        files.fail_always(operation, IoErrorKind::DiskFull);
        EXPECT_EQ(save_settings({}, path, files).error().kind, IoErrorKind::DiskFull);
    }
    // On Windows this is a lone high surrogate. Elsewhere the cast keeps the low byte 0xFF, which
    // never occurs in UTF-8. Either way the path cannot be written as JSON text.
    const Path not_unicode = Path::string_type(1, static_cast<Path::value_type>(0xD8FF));
    EXPECT_EQ(
        save_settings({.games_folder = not_unicode}, path).error().kind, IoErrorKind::InvalidData);
    EXPECT_EQ(read_file(path), FULL_FILE);
}

} // namespace
} // namespace torvyn::test
