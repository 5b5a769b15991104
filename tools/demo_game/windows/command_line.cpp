#include "command_line.h"

#include <windows.h>

#include "base/path.h"

namespace torvyn::studio {

std::string get_raw_command_line() {
    // A path takes any wide text and changes nothing in it.
    return to_text(Path(GetCommandLineW()));
}

} // namespace torvyn::studio
