// The launcher's care of itself without the rest of it, for tests that need a running executable.
//
//     update SITE       replaces itself with the build in that site's feed
//     install FOLDER    installs itself with every option and starts the installed copy
//     uninstall         removes itself
//
// Started with anything else, it notes that argument in "started.txt" beside itself. A failure's
// text goes to "failure.txt" there.

#include "client_setup/installer.h"
#include "client_setup/uninstaller.h"
#include "platform/executable.h"
#include "platform/process.h"
#include "updater/apply.h"
#include "updater/download.h"

namespace torvyn {
namespace {

void leave_note(std::string_view name, std::string_view text) {
    system_files().write(get_current_exe_or_empty().parent_path() / name, text).ignore();
}

Result<void> update(const std::string& site) {
    Guarded<UpdateProgress> progress;
    const auto build = TRY(download_client_update({.http = HttpClient(), .site = site}, progress));
    return run_apply_update_task(build.path, build.sha256);
}

Result<void> install(const Path& folder) {
    const SetupOptions options{
        .install_dir = folder,
        .desktop_shortcut = true,
        .start_menu_shortcut = true,
        .launch_at_startup = true,
    };
    Guarded<std::optional<SetupProgress>> progress;
    return launch_installed_client(TRY(run_install_client_task(options, load_brand(), progress)));
}

Result<void> uninstall() {
    const ClientUninstall done = run_uninstall_client_task(load_brand(), /*remove_data=*/false);
    if (done.self_delete) schedule_client_self_delete(*done.self_delete);
    return done.outcome;
}

Result<void> run(const std::vector<std::string>& arguments) {
    const std::string& command = arguments.at(1);
    if (command == "update") return update(arguments.at(2));
    if (command == "install") return install(to_path(arguments.at(2)));
    if (command == "uninstall") return uninstall();
    leave_note("started.txt", command);
    return {};
}

} // namespace
} // namespace torvyn

int main() {
    const auto outcome = torvyn::run(torvyn::get_command_line_arguments());
    if (!outcome) torvyn::leave_note("failure.txt", outcome.error());
    return outcome ? 0 : 1;
}
