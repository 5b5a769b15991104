#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace torvyn {

/// A value only. The operations of `std::filesystem` follow links and lose precision under MinGW,
/// so everything that touches the disk goes through platform/files.h.
using Path = std::filesystem::path;

/// The path for a UTF-8 text. `Path`'s own constructor takes only ASCII portably.
Path to_path(std::string_view text);

/// The path as UTF-8, with U+FFFD for whatever is not valid Unicode.
std::string to_text(const Path& path);

bool is_valid_unicode(const Path& path);

/// The path with `suffix` appended to its whole file name, as in "settings.json.partial".
Path with_suffix(Path path, std::string_view suffix);

/// With a final separator a path's last part is empty, and a link there is examined as its target.
Path drop_final_separator(const Path& path);

/// True when `path` is `folder` or lies below it, compared part by part.
bool is_within(const Path& path, const Path& folder);

} // namespace torvyn
