/*
 * Gives a test a wiped user profile, and makes test programs take turns at it through a named
 * mutex. The wipe deletes folders, the session token and registry keys of the current user, so
 * protect_user_profile stops the program unless it runs under Wine with the profile marked as
 * disposable.
 */
#include "support/sandbox.h"

#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/registry.h"
#include "platform/startup.h"
#include "platform/windows/system.h"
#include "support/machine.h"

namespace torvyn::test {
namespace {

// Empties the folder but keeps it. A folder that cannot be found or listed counts as empty.
void remove_contents(KnownFolder place) {
    FileSystem& files = system_files();
    const Path folder = get_known_folder(place).value_or(Path());
    for (const FolderEntry& entry : files.list(folder).value_or(std::vector<FolderEntry>())) {
        if (!files.remove_file(folder / entry.name)) {
            files.remove_tree(folder / entry.name).ignore();
        }
    }
}

void wipe_profile() {
    using enum KnownFolder;
    for (const KnownFolder place : {Desktop, StartMenuPrograms, SavedGames}) {
        remove_contents(place);
    }
    for (const Path& folder :
         {get_config_dir(), Path("C:/Torvyn"), get_local_app_data_subdir("Torvyn", ""),
          get_local_app_data_subdir("TorvynStudio", "")}) {
        system_files().remove_tree(folder).ignore();
    }
    delete_session_token();
    delete_registry_tree(STARTUP_KEY);
    delete_registry_tree(R"(Software\Microsoft\Windows\CurrentVersion\Uninstall)");
}

} // namespace

struct Sandbox::Lease {
    // Created without being owned; the constructor takes the turn by waiting.
    Handle turn{CreateMutexW(nullptr, FALSE, L"TorvynClientTests.Profile")};
};

Sandbox::Sandbox() : lease_(std::make_unique<Lease>()) {
    // The turn of a program that crashed comes back by itself.
    WaitForSingleObject(lease_->turn.get(), INFINITE);
    // A program that crashed never reached its own wipe, so what it left goes now.
    wipe_profile();
}

Sandbox::~Sandbox() {
    // The wipe comes first, while no other program can be using the profile. A mutex belongs to a
    // thread, so the sandbox must end on the one that built it.
    wipe_profile();
    ReleaseMutex(lease_->turn.get());
}

void protect_user_profile() {
    const bool is_wine = GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr;
    if (!is_wine || !get_environment_path("TORVYN_DISPOSABLE_PROFILE")) {
        stop_program("These tests wipe parts of the user's profile. Run them with scripts/wine.");
    }
}

} // namespace torvyn::test
