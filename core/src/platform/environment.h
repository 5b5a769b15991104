#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/path.h"

/// What the system says about this user and this machine.
namespace torvyn {

/// On POSIX these are the XDG folders and folders of the same name in the home folder.
enum class KnownFolder {
    Profile,
    RoamingAppData,
    LocalAppData,
    SavedGames,
    Desktop,
    StartMenuPrograms,
};

std::optional<Path> get_known_folder(KnownFolder folder);

/// The value as it stands, even when it is empty or not valid Unicode.
std::optional<Path> get_environment_path(std::string_view name);

struct Drive {
    /// In upper case.
    char letter = 'C';
    std::uint64_t free = 0;
};

/// The drives built into the machine, in the order of their letters. POSIX has none.
std::vector<Drive> list_fixed_drives();

} // namespace torvyn
