/*
 * Translates between the portable types and what Windows calls expect: text encodings, path forms,
 * error codes and handles. A failed call passes through check_call or own_handle, which read the
 * last error at once, and make_system_error turns it into a kind for the program and a message for
 * people.
 */
#include "platform/windows/system.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/text.h"

namespace torvyn {
namespace {

/// A folder's path must leave room for an 8.3 name below MAX_PATH.
constexpr std::size_t MAX_PLAIN_PATH = MAX_PATH - 13;

IoErrorKind classify_error(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME: return IoErrorKind::NotFound;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return IoErrorKind::AlreadyExists;
        case ERROR_ACCESS_DENIED: return IoErrorKind::AccessDenied;
        case ERROR_SHARING_VIOLATION: return IoErrorKind::SharingViolation;
        case ERROR_HANDLE_DISK_FULL:
        case ERROR_DISK_FULL: return IoErrorKind::DiskFull;
        default: return IoErrorKind::Other;
    }
}

} // namespace

std::wstring to_wide(std::string_view text) {
    return to_path(text).native();
}

std::string from_wide(std::wstring_view text) {
    return to_text(text);
}

std::wstring to_system_path(const Path& path) {
    std::wstring given = path.native();
    std::ranges::replace(given, L'/', L'\\');
    if (given.empty() || given.starts_with(VERBATIM_PREFIX)) return given;

    // A verbatim path may hold no "." or "..", so those are worked out first.
    std::wstring full = receive_text([&](wchar_t* buffer, DWORD capacity) {
        return GetFullPathNameW(given.c_str(), capacity, buffer, nullptr);
    });
    if (full.empty()) return given;
    // The limit is 260 - 13 = 247 units; up to that length the path needs no prefix.
    if (full.size() <= MAX_PLAIN_PATH) return full;
    // A network path has its own verbatim form: \\server\share becomes UNC\server\share here, and
    // \\?\UNC\server\share after the next line.
    if (full.starts_with(LR"(\\)")) full.replace(0, 1, L"UNC");
    return full.insert(0, VERBATIM_PREFIX);
}

IoError make_system_error(DWORD code) {
    wchar_t buffer[1024];
    // Some messages hold placeholders such as %1, for which there are no arguments here, so they
    // must be left as they are.
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, buffer, ARRAYSIZE(buffer), nullptr);
    const std::string text = from_wide({buffer, length});
    // System messages end in a line break, which the trim removes. A code without a message gives,
    // for example, "Windows error 12345".
    return {classify_error(code),
            text.empty() ? fmt::format("Windows error {}", code) : std::string(trim(text))};
}

IoResult<void> check_call(BOOL succeeded) {
    // The default argument reads GetLastError() here, so no other system call may come between the
    // failed call and this one.
    if (!succeeded) return fail(make_system_error());
    return {};
}

IoResult<Handle> own_handle(HANDLE handle) {
    TRY(check_call(handle != nullptr && handle != INVALID_HANDLE_VALUE));
    return Handle(handle);
}

bool is_link_tag(DWORD reparse_tag) {
    return reparse_tag == 0 || IsReparseTagNameSurrogate(reparse_tag);
}

} // namespace torvyn
