#include "base/path.h"

#include <algorithm>
#include <type_traits>

#include "base/utf8.h"

namespace torvyn {
namespace {

/// Windows keeps paths as UTF-16 units, and POSIX as bytes.
constexpr bool NATIVE_IS_UTF16 = std::is_same_v<Path::value_type, wchar_t>;

/// The same units in another type of string.
template <typename To, typename From>
To copy_units(const From& from) {
    return To(from.begin(), from.end());
}

} // namespace

Path to_path(std::string_view text) {
    return NATIVE_IS_UTF16 ? copy_units<Path::string_type>(to_utf16(text))
                           : copy_units<Path::string_type>(text);
}

std::string to_text(const Path& path) {
    return NATIVE_IS_UTF16 ? to_utf8(copy_units<std::u16string>(path.native()))
                           : repair_utf8(copy_units<std::string>(path.native()));
}

bool is_valid_unicode(const Path& path) {
    return NATIVE_IS_UTF16 ? is_valid_utf16(copy_units<std::u16string>(path.native()))
                           : is_valid_utf8(copy_units<std::string>(path.native()));
}

Path with_suffix(Path path, std::string_view suffix) {
    path += to_path(suffix);
    return path;
}

Path drop_final_separator(const Path& path) {
    return path.has_filename() ? path : path.parent_path();
}

bool is_within(const Path& path, const Path& folder) {
    const auto rest = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first;
    // A folder that ends in a separator has one more, empty part.
    return rest == folder.end() || rest->empty();
}

} // namespace torvyn
