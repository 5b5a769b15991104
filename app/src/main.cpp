/*
 * Reads the options, claims the instance, and starts the launcher's loop only if that claim allows
 * it.
 */
#include "assets/fonts.h"
#include "platform/executable.h"
#include "platform/process.h"
#include "state/instance.h"
#include "state/launcher.h"
#include "views/root.h"

int main() {
    using namespace torvyn;

    const LaunchOptions options = parse_launch_options(
        get_command_line_arguments(), get_current_exe_or_empty());
    // Declared before the launcher, so it is destroyed after it.
    const InstanceClaim claim = claim_instance(options);
    if (!claim.may_run) return 0;

    Launcher launcher(options, view);
    toolkit::run(launcher, get_embedded_fonts());
}
