/*
 * Builds shared blanks, blocks and placements from the toolkit's `space` and `container`.
 */
#include "widgets/layout.h"

namespace torvyn {

Element gap(float height) {
    return space({.height = height});
}

Element filler() {
    return space({.width = FILL});
}

Element block(Extent extent, Color color) {
    return container({.width = extent.width, .height = extent.height, .style = {color}});
}

Element placed(Align x, Align y, Padding margin, Element content) {
    // Filling both directions leaves spare room, without which the alignment would have no effect.
    return container({.padding = margin, .width = FILL, .height = FILL, .align_x = x, .align_y = y},
        std::move(content));
}

} // namespace torvyn
