/*
 * Lists the scenes of the pages: a fixed set of special cases, then scenes generated from two
 * tables. Each game status yields a scene for the library, the game and the downloads page, and
 * each settings section yields one, or two where long names matter. That makes 15 + 13 * 3 + 5 + 2
 * = 61 scenes.
 */
#include "scenes/samples.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

using namespace std::chrono_literals;
using enum GameStatus;

// The text becomes the end of three scene names, such as library-paused, so it must be unique
// within the table. A status that is not listed here gets no generated scenes.
constexpr std::pair<GameStatus, const char*> STATUSES[] = {
    {CheckingAccess, "checking-access"},
    {AccessUnconfirmed, "access-unconfirmed"},
    {Starting, "starting"},
    {ComingSoon, "coming-soon"},
    {NotInstalled, "not-installed"},
    {CheckingFiles, "checking-files"},
    {Downloading, "downloading"},
    {Verifying, "verifying"},
    {PlacingFiles, "placing-files"},
    {Paused, "paused"},
    {UpdateReady, "update-ready"},
    {Ready, "ready"},
    {Running, "running"},
};

constexpr std::pair<SettingsSection, const char*> SECTIONS[] = {
    {SettingsSection::General, "general"},       {SettingsSection::Downloads, "downloads"},
    {SettingsSection::Appearance, "appearance"}, {SettingsSection::Account, "account"},
    {SettingsSection::About, "about"},
};

Arrange show_slide(std::size_t index) {
    return [index](AppState& state) {
        state.carousel_index = index;
        // Set along with the index, so that the scene does not depend on what the timer held
        // before.
        state.carousel_timer = 3;
    };
}

void open_menu(AppState& state) {
    state.actions_menu_open = true;
}

void scroll_to_end(Stage& stage) {
    // Scrolling acts on what lies under the pointer, so the pointer has to be over the page first.
    // The distance is meant to exceed the page's length and so reach its end.
    stage.move_pointer({100, 300});
    stage.scroll(10'000);
}

void arrange_moving(AppState& state) {
    state.settings_section = SettingsSection::Downloads;
    state.move_control = std::make_shared<MoveControl>();
    // 1,234 of 10,000 is 12.34 percent, a share that is no whole number.
    state.move_control->copied = 1'234;
    state.move_control->total = 10'000;
}

void arrange_empire_theme(AppState& state) {
    state.settings_section = SettingsSection::Appearance;
    state.settings.theme_preset = "crimson";
    state.settings.accent_override = "#5b9bd5";
    // The palette is kept apart from the settings, so it must be loaded again once both the preset
    // and the accent are set; otherwise the scene would keep its earlier colours.
    state.palette = load_theme(state.settings.theme_preset, state.settings.accent_override);
}

Scenes list_single_scenes() {
    // Goes to the slide that home-slide-2 shows at rest, but as a change on the stage, seen 170 ms
    // after it began.
    const auto turn = [](Stage& stage) { stage.change(show_slide(1), 170ms); };
    const auto hover_link = [](Stage& stage) { stage.hover("YouTube"); };
    return {
        {"home-slide-1", on_page(Page::Home, Ready, show_slide(0))},
        {"home-slide-2", on_page(Page::Home, Ready, show_slide(1))},
        {"home-slide-3", on_page(Page::Home, Ready, show_slide(2))},
        {"home-turning", on_page(Page::Home), turn},
        {"home-without-news", on_page(Page::Home, NotInstalled), scroll_to_end},
        {"home-news", on_page(Page::Home, Ready, arrange_content), scroll_to_end},
        {"home-long-names", on_page(Page::Home, Ready, arrange_long_content), scroll_to_end},
        {"library-long-names", on_page(Page::Library, UpdateReady, arrange_long_content)},
        {"game-long-names", on_page(Page::Game, UpdateReady, arrange_long_content), hover_link},
        {"game-menu", on_page(Page::Game, Ready, open_menu)},
        {"game-menu-downloading", on_page(Page::Game, Downloading, open_menu)},
        {"downloads-history", on_page(Page::Downloads, Ready, arrange_content)},
        {"downloads-long-names", on_page(Page::Downloads, Downloading, arrange_long_content)},
        {"settings-moving", on_page(Page::Settings, Ready, arrange_moving)},
        {"settings-empire-theme", on_page(Page::Settings, Ready, arrange_empire_theme)},
    };
}

} // namespace

Scenes list_page_scenes() {
    Scenes scenes = list_single_scenes();
    for (const auto& [status, name] : STATUSES) {
        scenes.push_back({std::string("library-") + name, on_page(Page::Library, status)});
        scenes.push_back({std::string("game-") + name, on_page(Page::Game, status)});
        scenes.push_back({std::string("downloads-") + name, on_page(Page::Downloads, status)});
    }
    for (const auto& [section, name] : SECTIONS) {
        const std::string scene = std::string("settings-") + name;
        scenes.push_back({scene, in_settings(section)});
        // Only these two sections get a second scene, such as settings-account-long-names; the
        // suffix keeps its name apart from the plain one.
        if (section == SettingsSection::Downloads || section == SettingsSection::Account) {
            scenes.push_back({scene + "-long-names", in_settings(section, arrange_long_content)});
        }
    }
    return scenes;
}

} // namespace torvyn::test
