/*
 * Points HOME at temporary folders, one for the whole program and a fresh one for each `Sandbox`,
 * which puts the earlier value back at its end.
 */
#include "support/sandbox.h"

#include "platform/environment.h"
#include "support/machine.h"
#include "support/temporary_folder.h"

namespace torvyn::test {

struct Sandbox::Lease {
    std::optional<Path> earlier_home = get_environment_path("HOME");
    TemporaryFolder home;
};

Sandbox::Sandbox() : lease_(std::make_unique<Lease>()) {
    set_environment("HOME", lease_->home.path());
}

Sandbox::~Sandbox() {
    set_environment("HOME", lease_->earlier_home);
}

void protect_user_profile() {
    // Without these, every folder of the user lies in the home folder.
    for (const auto* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "LOCALAPPDATA"}) {
        set_environment(name, std::nullopt);
    }
    // Static, so that the folder outlasts this call and stays until the program exits.
    static const TemporaryFolder home;
    set_environment("HOME", home.path());
}

} // namespace torvyn::test
