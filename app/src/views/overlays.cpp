#include "views/overlays.h"

namespace torvyn {

Element view_overlay(const AppState&, Overlay, float) {
    return {};
}

} // namespace torvyn
