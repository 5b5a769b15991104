#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "base/path.h"

/// What tests need of the system beyond the launcher's own platform layer.
namespace torvyn::test {

/// For the few tests of behaviour that only one of the systems has.
extern const bool ON_WINDOWS;

/// Keeps tests away from the real user's things: every test `main` calls this first. On POSIX it
/// makes a temporary home folder; on Windows it ends a program that scripts/wine did not start.
void protect_user_profile();

Path get_temporary_root();

/// Sets a variable of this process's environment, or removes it.
void set_environment(std::string_view name, const std::optional<Path>& value);

/// Makes `link`, in an existing folder, lead to the existing folder `target`. Wine can neither
/// move nor delete such a link.
void make_folder_link(const Path& link, const Path& target);

/// Gives the existing file `target` a second name.
void make_hard_link(const Path& link, const Path& target);

void set_modified_time(const Path& file, std::uint64_t unix_ms);

void make_read_only(const Path& file);

/// Makes a FIFO, which only POSIX can have in a folder.
void make_fifo(const Path& path);

/// Holds a file open as a careless program would, until the result is dropped. On Windows it can
/// then be read, but not written, replaced, moved or deleted. POSIX forbids none of that, so a test
/// for both systems uses `FaultyFiles`.
[[nodiscard]] std::shared_ptr<void> hold_file_open(const Path& file);

} // namespace torvyn::test
