// screenshots FOLDER [PART]: writes a picture of each scene and sheet whose name holds PART. It
// runs as a test program, so that a scene which no longer finds its controls says so.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "assets/fonts.h"
#include "base/text.h"
#include "platform/process.h"
#include "scenes/scenes.h"
#include "sheet.h"
#include "support/machine.h"
#include "support/test_files.h"

namespace torvyn::test {
namespace {

// The first of each pair names the folder for its pictures. The last two repeat the sizes at a
// scale of 1.25.
constexpr std::pair<std::string_view, Display> DISPLAYS[] = {
    {"1320x780", {{1320, 780}}},
    {"960x600", {{960, 600}}},
    {"1320x780-at-125", {{1320, 780}, 1.25F}},
    {"960x600-at-125", {{960, 600}, 1.25F}},
};

// Index 0 is the program itself, 1 is FOLDER and 2 is PART. A missing argument gives empty text.
std::string get_argument(std::size_t index) {
    const std::vector<std::string> arguments = get_command_line_arguments();
    return index < arguments.size() ? arguments[index] : "";
}

bool is_wanted(std::string_view name) {
    return contains(name, get_argument(2));
}

void save_picture(Harness& window, std::string_view folder, std::string_view name) {
    const Path file = to_path(get_argument(1)) / folder / fmt::format("{}.png", name);
    write_file(file, window.render().to_png());
}

TEST(Screenshots, OfTheWidgets) {
    for (const std::string_view theme : {"obsidian", "crimson", "vashel"}) {
        const std::string name = fmt::format("widgets-{}", theme);
        if (!is_wanted(name)) continue;
        const Palette palette = load_theme(theme);
        const HarnessOptions options{
            .fonts = get_embedded_fonts(),
            .appearance = {.theme = build_toolkit_theme(palette)},
        };
        Harness window([&] { return view_widget_sheet(palette.colors); }, options);
        // Puts the pointer on PLAY and stops 60 ms later, so that the sheet's 520 ms hover sweep
        // is caught on its way. Without a PLAY control, value() throws and the test fails.
        window.move_pointer(window.find("PLAY").value().bounds.center());
        window.advance(std::chrono::milliseconds(60));
        save_picture(window, "sheets", name);
    }
}

TEST(Screenshots, OfTheScenes) {
    for (const Scene& scene : list_scenes()) {
        if (!is_wanted(scene.name)) continue;
        SCOPED_TRACE(scene.name);
        for (const auto& [folder, display] : DISPLAYS) {
            // Each display gets a stage of its own, since `act` may change the state and the next
            // picture must not start from that.
            Stage stage(scene.arrange, display);
            if (scene.act) scene.act(stage);
            save_picture(stage, folder, scene.name);
        }
    }
}

} // namespace
} // namespace torvyn::test

int main() {
    torvyn::test::protect_user_profile();
    GTEST_FLAG_SET(brief, true);
    // Called without arguments, so GoogleTest does not take FOLDER and PART from the command line;
    // get_argument reads them.
    testing::InitGoogleTest();
    return RUN_ALL_TESTS();
}
