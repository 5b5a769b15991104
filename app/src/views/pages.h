#pragma once

#include "views/common.h"

namespace torvyn {

/// One page of the shell, in colours that the caller has already faded.
Element page_view(const AppState& state, Page page, const PaletteColors& colors);

} // namespace torvyn
