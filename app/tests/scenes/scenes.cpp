/*
 * Joins the four lists of scenes into one, in a fixed order, and returns the first scene whose
 * name matches in full.
 */
#include "scenes/scenes.h"

namespace torvyn::test {

Scenes list_scenes() {
    Scenes all;
    for (const Scenes& group :
         {list_frame_scenes(), list_flow_scenes(), list_page_scenes(), list_overlay_scenes()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

Scene find_scene(std::string_view name) {
    for (const Scene& scene : list_scenes()) {
        if (scene.name == name) return scene;
    }
    stop_program("no scene is named " + std::string(name));
}

} // namespace torvyn::test
