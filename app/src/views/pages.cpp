#include "views/pages.h"

namespace torvyn {

Element page_view(const AppState&, Page, const PaletteColors&) {
    return {};
}

} // namespace torvyn
