#include <gtest/gtest.h>

#include "base/text.h"
#include "scenes/scenes.h"

namespace torvyn::test {
namespace {

// Only in the scenes that are about long texts may one end early.
TEST(EveryScene, ShowsItsTextsWhole) {
    for (const Scene& scene : list_scenes()) {
        if (contains(scene.name, "long")) continue;
        for (const Display& display : {Display{{960, 600}}, Display{{1320, 780}, 1.25F}}) {
            Stage stage(scene.arrange, display);
            if (scene.act) scene.act(stage);
            for (const Control& control : stage.controls()) {
                EXPECT_FALSE(control.truncated) << scene.name << ": " << control.label;
            }
        }
    }
}

} // namespace
} // namespace torvyn::test
