#include "platform/delayed_delete.h"

#include <windows.h>

#include <fmt/format.h>

#include "platform/process.h"

namespace torvyn {
namespace {

Path get_system_folder() {
    std::wstring folder(MAX_PATH, L'\0');
    folder.resize(GetSystemDirectoryW(folder.data(), MAX_PATH));
    return folder;
}

} // namespace

IoResult<void> start_delayed_delete(const Path& file, const Path& folder) {
    // Full paths, so that no program of the same name beside the launcher runs instead.
    const Path system = get_system_folder();
    const std::string commands = fmt::format(
        R"("{}" -n 3 127.0.0.1 >nul & del /f /q "{}" & rmdir "{}" 2>nul)",
        to_text(system / "ping.exe"), to_text(Path(file).make_preferred()),
        to_text(Path(folder).make_preferred()));

    // /d skips the user's AutoRun commands, and /s takes off the outer quotes and no others.
    TRY(start_process({
        .program = system / "cmd.exe",
        .raw_argument = fmt::format(R"(/d /s /c "{}")", commands),
        .working_folder = system,
        .hidden = true,
    }));
    return {};
}

} // namespace torvyn
