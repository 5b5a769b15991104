#include "platform/delayed_delete.h"

#include "platform/process.h"

namespace torvyn {

IoResult<void> start_delayed_delete(const Path& file, const Path& folder) {
    const std::string script = R"(/bin/sleep 2; /bin/rm -f "$1"; /bin/rmdir "$2" 2>/dev/null)";
    TRY(start_process({
        .program = "/bin/sh",
        .arguments = {"-c", script, "sh", file.native(), folder.native()},
        .working_folder = "/",
    }));
    return {};
}

} // namespace torvyn
