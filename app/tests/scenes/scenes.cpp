#include "scenes/scenes.h"

namespace torvyn::test {

Scenes list_scenes() {
    Scenes all;
    for (const Scenes& group : {list_frame_scenes(), list_flow_scenes()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

} // namespace torvyn::test
