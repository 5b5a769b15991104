#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <windows.h>

#include "base/path.h"
#include "platform/io_error.h"

/// What the files of this folder share.
namespace torvyn {

/// The most UTF-16 units that a path can have, with its terminator.
constexpr DWORD MAX_LONG_PATH = 32768;

/// Before a full path, this lifts the limit of 260 characters and turns off all interpretation.
constexpr std::wstring_view VERBATIM_PREFIX = LR"(\\?\)";

std::wstring to_wide(std::string_view text);

/// Unpaired surrogates become U+FFFD.
std::string from_wide(std::wstring_view text);

/// The path in a form that the wide calls take whatever its length and separators.
std::wstring to_system_path(const Path& path);

IoError make_system_error(DWORD code = GetLastError());

/// The outcome of a call that gives FALSE and sets the last error when it fails.
IoResult<void> check_call(BOOL succeeded);

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};

using Handle = std::unique_ptr<void, HandleCloser>;

/// Something else of the system's, with the function that gives it back.
template <typename T, typename Release>
std::unique_ptr<T, Release> own(T* resource, Release release) {
    return {resource, release};
}

/// Takes the result of a call that gives null or INVALID_HANDLE_VALUE when it fails.
IoResult<Handle> own_handle(HANDLE handle);

/// Whether a reparse point of this tag stands for another file or folder, as a symbolic link or a
/// junction does, and as Wine's links do with a tag of 0. Files that are compressed, deduplicated
/// or kept in the cloud are reparse points too, but plain files.
bool is_link_tag(DWORD reparse_tag);

/// The text of a call that fills a buffer and gives the length; empty when it fails.
template <typename Call>
std::wstring receive_text(Call call) {
    for (const DWORD capacity : {DWORD{MAX_PATH}, MAX_LONG_PATH}) {
        std::wstring text(capacity, L'\0');
        const DWORD length = call(text.data(), capacity);
        if (length < capacity) return text.erase(length);
    }
    return {};
}

} // namespace torvyn
