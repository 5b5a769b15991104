#include "platform/environment.h"

#include <cstdlib>

#include "platform/executable.h"
#include "platform/files.h"
#include "platform/posix/system.h"

namespace torvyn {
namespace {

/// The XDG rules count a relative path as no value.
std::optional<Path> get_absolute_path(std::string_view variable) {
    auto path = get_environment_path(variable);
    return path && path->is_absolute() ? path : std::nullopt;
}

std::optional<Path> join(const std::optional<Path>& folder, const Path& name) {
    return folder ? std::optional(*folder / name) : std::nullopt;
}

std::optional<Path> get_xdg_folder(std::string_view variable, const Path& below_home) {
    if (auto folder = get_absolute_path(variable)) return folder;
    return join(get_absolute_path("HOME"), below_home);
}

} // namespace

std::optional<Path> get_known_folder(KnownFolder folder) {
    using enum KnownFolder;
    switch (folder) {
        case Profile: return get_absolute_path("HOME");
        case RoamingAppData: return get_xdg_folder("XDG_CONFIG_HOME", ".config");
        case LocalAppData: return get_xdg_folder("XDG_DATA_HOME", ".local/share");
        case SavedGames: return join(get_known_folder(Profile), "Saved Games");
        case Desktop: return join(get_known_folder(Profile), "Desktop");
        case StartMenuPrograms: return join(get_known_folder(LocalAppData), "applications");
    }
    return std::nullopt;
}

std::optional<Path> get_environment_path(std::string_view name) {
    const char* const value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::optional<Path>(value) : std::nullopt;
}

std::vector<Drive> list_fixed_drives() {
    return {};
}

std::optional<Path> locate_state_file(std::string_view name) {
    const auto folder = join(get_xdg_folder("XDG_STATE_HOME", ".local/state"), "torvyn-client");
    if (!folder || !system_files().create_folders(*folder)) return std::nullopt;
    return *folder / name;
}

Path get_current_exe_or_empty() {
    // Read once, because the link follows the file when a self-update moves it aside.
    static const Path exe = system_files().resolve("/proc/self/exe").value_or(Path());
    return exe;
}

} // namespace torvyn
