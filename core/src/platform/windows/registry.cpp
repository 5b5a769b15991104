/*
 * Reads, writes and deletes values below HKEY_CURRENT_USER, with keys, names and texts in UTF-8 on
 * the caller's side. The public functions convert their data and leave the call to set_value and
 * get_value, which reduce the system's status to success or failure. A read therefore gives none
 * alike for a missing value, one of another type and one that does not fit.
 */
#include "platform/registry.h"

#include "platform/windows/system.h"

namespace torvyn {
namespace {

// RegSetKeyValueW creates the key if it does not exist yet.
bool set_value(std::string_view key, std::string_view name, DWORD type, const void* data,
               DWORD size) {
    return RegSetKeyValueW(HKEY_CURRENT_USER, to_wide(key).c_str(), to_wide(name).c_str(), type,
                           data, size) == ERROR_SUCCESS;
}

bool get_value(std::string_view key, std::string_view name, DWORD types, void* data, DWORD size) {
    return RegGetValueW(HKEY_CURRENT_USER, to_wide(key).c_str(), to_wide(name).c_str(), types,
                        nullptr, data, &size) == ERROR_SUCCESS;
}

// Something that was not there counts as deleted, so a deletion can be repeated without harm.
bool is_deleted(LSTATUS status) {
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace

bool set_registry_text(std::string_view key, std::string_view name, std::string_view text) {
    const std::wstring data = to_wide(text);
    // The size is in bytes and includes the terminator: "abc" takes (3 + 1) * 2 = 8.
    return set_value(key, name, REG_SZ, data.c_str(), (data.size() + 1) * sizeof(wchar_t));
}

bool set_registry_number(std::string_view key, std::string_view name, std::uint32_t number) {
    return set_value(key, name, REG_DWORD, &number, sizeof number);
}

std::optional<std::string> get_registry_text(std::string_view key, std::string_view name) {
    std::wstring data(MAX_LONG_PATH, L'\0');
    const DWORD size = data.size() * sizeof(wchar_t);
    if (!get_value(key, name, RRF_RT_REG_SZ, data.data(), size)) return std::nullopt;
    // The buffer is far longer than most texts, so c_str() is used to stop at the terminator.
    return from_wide(data.c_str());
}

std::optional<std::uint32_t> get_registry_number(std::string_view key, std::string_view name) {
    std::uint32_t number = 0;
    if (!get_value(key, name, RRF_RT_REG_DWORD, &number, sizeof number)) return std::nullopt;
    return number;
}

bool has_registry_key(std::string_view key) {
    HKEY opened = nullptr;
    RegOpenKeyExW(HKEY_CURRENT_USER, to_wide(key).c_str(), 0, KEY_QUERY_VALUE, &opened);
    // A failed open leaves the handle null, so the status needs no check. The temporary owner
    // closes an opened key at the end of this statement.
    return own(opened, RegCloseKey) != nullptr;
}

bool delete_registry_value(std::string_view key, std::string_view name) {
    return is_deleted(
        RegDeleteKeyValueW(HKEY_CURRENT_USER, to_wide(key).c_str(), to_wide(name).c_str()));
}

bool delete_registry_tree(std::string_view key) {
    // An empty key would stand for all of the user's registry, and a NUL would cut the key short.
    if (key.empty() || key.find('\0') != std::string_view::npos) return false;
    return is_deleted(RegDeleteTreeW(HKEY_CURRENT_USER, to_wide(key).c_str()));
}

} // namespace torvyn
