#include "platform/process.h"

#include "platform/files.h"
#include "platform/windows/system.h"

#include <tlhelp32.h>

namespace torvyn {
namespace {

/// A text that is the same for every way in which Windows writes one path, short names aside.
std::wstring make_match_text(const Path& path) {
    std::wstring text = to_wide(to_text(path));
    if (text.starts_with(VERBATIM_PREFIX)) text.erase(0, VERBATIM_PREFIX.size());
    CharLowerBuffW(text.data(), text.size());
    return text;
}

/// Ends in one backslash, so that a sibling whose name merely begins alike does not match.
std::wstring make_folder_match_key(const Path& folder) {
    std::wstring key = make_match_text(folder);
    while (key.ends_with(L'\\')) {
        key.pop_back();
    }
    return key + L'\\';
}

/// Empty for a process that does not let itself be asked.
Path find_executable(DWORD process_id) {
    const Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id));
    if (!process) return {};
    return receive_text([&](wchar_t* buffer, DWORD capacity) {
        // A failure leaves the capacity, which asks for a larger buffer.
        DWORD length = capacity;
        return QueryFullProcessImageNameW(process.get(), 0, buffer, &length) ? length : capacity;
    });
}

struct FolderKeys {
    std::wstring canonical;
    std::wstring raw;
};

bool lies_in(const Path& executable, const FolderKeys& folder) {
    const std::wstring text = make_match_text(executable);
    if (text.starts_with(folder.canonical) || text.starts_with(folder.raw)) return true;

    const bool may_hold_short_names = text.find(L'~') != std::wstring::npos;
    if (!may_hold_short_names) return false;
    const auto resolved = system_files().resolve(executable);
    return resolved && make_match_text(*resolved).starts_with(folder.canonical);
}

} // namespace

bool is_process_running_in(const Path& folder) {
    const auto resolved = system_files().resolve(folder);
    if (!resolved) return false;
    const FolderKeys keys{make_folder_match_key(*resolved), make_folder_match_key(folder)};

    const auto snapshot = own_handle(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32W entry{.dwSize = sizeof entry};
    if (!snapshot || !Process32FirstW(snapshot->get(), &entry)) return false;
    do {
        if (lies_in(find_executable(entry.th32ProcessID), keys)) return true;
    } while (Process32NextW(snapshot->get(), &entry));
    return false;
}

} // namespace torvyn
