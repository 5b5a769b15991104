#pragma once

#include "theme/palette.h"
#include "toolkit/elements.h"

namespace torvyn::test {

/// Every control, icon, mark, cut shape, canvas effect and font, on 1320 × 780.
toolkit::Element view_widget_sheet(const PaletteColors& colors);

} // namespace torvyn::test
