// screenshots FOLDER [PART]: writes a picture of each scene and sheet whose name holds PART.

#include <fmt/format.h>

#include "assets/fonts.h"
#include "base/text.h"
#include "platform/files.h"
#include "platform/process.h"
#include "scenes/scenes.h"
#include "sheet.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

constexpr std::pair<std::string_view, Display> DISPLAYS[] = {
    {"1320x780", {{1320, 780}}},
    {"960x600", {{960, 600}}},
    {"1320x780-at-125", {{1320, 780}, 1.25F}},
    {"960x600-at-125", {{960, 600}, 1.25F}},
};

IoResult<void> save_picture(Harness& window, const Path& folder, std::string_view name) {
    TRY(system_files().create_folders(folder));
    return system_files().write(with_suffix(folder / name, ".png"), window.render().to_png());
}

IoResult<void> save_scenes(const Path& folder, std::string_view part) {
    for (const Scene& scene : list_scenes()) {
        if (!contains(scene.name, part)) continue;
        for (const auto& [name, display] : DISPLAYS) {
            Stage stage(scene.arrange, display);
            if (scene.act) scene.act(stage);
            TRY(save_picture(stage, folder / name, scene.name));
        }
    }
    return {};
}

IoResult<void> save_sheets(const Path& folder, std::string_view part) {
    for (const std::string_view theme : {"obsidian", "crimson", "vashel"}) {
        const std::string name = fmt::format("widgets-{}", theme);
        if (!contains(name, part)) continue;
        const Palette palette = load_theme(theme);
        Harness window(
            [&] { return view_widget_sheet(palette.colors); },
            {.fonts = get_embedded_fonts(), .appearance = {.theme = build_toolkit_theme(palette)}});
        window.move_pointer(window.find("PLAY")->bounds.center());
        window.advance(std::chrono::milliseconds(60));
        TRY(save_picture(window, folder, name));
    }
    return {};
}

IoResult<void> save_all(const Path& folder, std::string_view part) {
    TRY(save_sheets(folder, part));
    return save_scenes(folder, part);
}

} // namespace
} // namespace torvyn::test

int main() {
    using namespace torvyn;
    test::protect_user_profile();

    const std::vector<std::string> arguments = get_command_line_arguments();
    if (arguments.size() < 2) {
        fmt::print(stderr, "usage: screenshots FOLDER [PART OF A NAME]\n");
        return 2;
    }
    const auto saved = test::save_all(
        to_path(arguments[1]), arguments.size() > 2 ? arguments[2] : "");
    if (!saved) fmt::print(stderr, "screenshots: {}\n", saved.error().message);
    return saved ? 0 : 1;
}
