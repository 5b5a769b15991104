#include "platform/environment.h"

#include "platform/executable.h"
#include "platform/files.h"
#include "platform/windows/system.h"

#include <shlobj.h>

namespace torvyn {
namespace {

std::optional<Path> ask_shell(const KNOWNFOLDERID& id, DWORD flags = 0) {
    wchar_t* text = nullptr;
    const HRESULT outcome = SHGetKnownFolderPath(id, flags, nullptr, &text);
    const auto owned = own(text, CoTaskMemFree);
    return SUCCEEDED(outcome) ? std::optional<Path>(text) : std::nullopt;
}

} // namespace

std::optional<Path> get_known_folder(KnownFolder folder) {
    using enum KnownFolder;
    switch (folder) {
        case Profile: return ask_shell(FOLDERID_Profile);
        case RoamingAppData: return ask_shell(FOLDERID_RoamingAppData);
        case LocalAppData: return ask_shell(FOLDERID_LocalAppData);
        case SavedGames: return ask_shell(FOLDERID_SavedGames, KF_FLAG_CREATE);
        case Desktop: return ask_shell(FOLDERID_Desktop);
        case StartMenuPrograms: break;
    }
    const auto roaming = ask_shell(FOLDERID_RoamingAppData);
    if (!roaming) return std::nullopt;
    return *roaming / "Microsoft" / "Windows" / "Start Menu" / "Programs";
}

std::optional<Path> get_environment_path(std::string_view name) {
    const std::wstring variable = to_wide(name);
    // Asked for the room it needs, an empty value gives 1 and a missing one 0.
    if (GetEnvironmentVariableW(variable.c_str(), nullptr, 0) == 0) return std::nullopt;
    return receive_text([&](wchar_t* buffer, DWORD capacity) {
        return GetEnvironmentVariableW(variable.c_str(), buffer, capacity);
    });
}

std::vector<Drive> list_fixed_drives() {
    const DWORD present = GetLogicalDrives();
    std::vector<Drive> drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if ((present >> (letter - 'A') & 1) == 0) continue;
        const Path root = std::string{letter, ':', '\\'};
        if (GetDriveTypeW(root.c_str()) != DRIVE_FIXED) continue;
        drives.push_back({letter, get_disk_free_space(root).value_or(DiskSpace()).free});
    }
    return drives;
}

Path get_current_exe_or_empty() {
    return receive_text([](wchar_t* buffer, DWORD capacity) {
        return GetModuleFileNameW(nullptr, buffer, capacity);
    });
}

} // namespace torvyn
