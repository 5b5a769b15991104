#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/stage.h"

namespace torvyn::test {

/// Something that the window can show. scripts/screenshots makes a picture of each.
struct Scene {
    std::string name;
    Arrange arrange;
    /// What happens before the picture is taken, such as a hover or the start of a transition.
    std::function<void(Stage&)> act;
};

using Scenes = std::vector<Scene>;

/// The sign-in gate, the shell, toasts and the splash.
Scenes list_frame_scenes();
/// The setup, update and uninstaller screens.
Scenes list_flow_scenes();
/// The five pages, with every status of the game and every section of the settings.
Scenes list_page_scenes();
/// The panels and dialogs.
Scenes list_overlay_scenes();

/// All of the above.
Scenes list_scenes();

/// Ends the program when there is none of that name.
Scene find_scene(std::string_view name);

} // namespace torvyn::test
