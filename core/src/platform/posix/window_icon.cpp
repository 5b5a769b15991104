#include "platform/window_icon.h"

namespace torvyn {

void set_window_icon(std::uintptr_t /*window*/) {}

} // namespace torvyn
