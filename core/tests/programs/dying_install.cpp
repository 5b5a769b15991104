// dying_install SITE TOKEN FOLDER N [PATH_ENDING]
//
// Runs the install task and ends the process on the spot, with exit code 9, in place of the Nth
// file operation that could change the disk, counting only those on paths whose text ends in
// PATH_ENDING when it is given. It exits with 0 when the task succeeds before that.

#include <cstdlib>

#include "base/text.h"
#include "downloader/install_task.h"
#include "manifest/manifest.h"
#include "platform/process.h"
#include "support/faulty_files.h"

int main() {
    using namespace torvyn;
    const auto arguments = get_command_line_arguments();
    if (arguments.size() != 5 && arguments.size() != 6) return EXIT_FAILURE;

    std::atomic<int> left = parse_integer<int>(arguments[4]).value_or(0);
    const std::string path_ending = arguments.size() == 6 ? arguments[5] : "";
    test::FaultyFiles files;
    files.hook = [&](std::string_view operation, const Path& path) {
        const bool only_looks = operation == "read" || operation == "count_links" ||
                                operation == "identify" || operation.starts_with("examine");
        if (!only_looks && to_text(path).ends_with(path_ending) && left-- == 0) std::_Exit(9);
        return IoResult<void>();
    };
    const InstallRequest request{
        .api_client = build_api_client(CLIENT_VERSION, arguments[1]),
        .session_token = arguments[2],
        .game_id = std::string(BUILTIN_GAME_ID),
        .install_path = to_path(arguments[3]),
        .live_transfer = new_live_transfer(),
        .control = std::make_shared<TransferControl>(),
    };
    return run_install_task(request, {.files = files}) ? EXIT_SUCCESS : EXIT_FAILURE;
}
