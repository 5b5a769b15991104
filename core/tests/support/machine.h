#pragma once

#include <cstdint>
#include <functional>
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

/// Ends this program on the spot, running nothing more of its own or of the system's libraries,
/// which may be what it hangs in.
[[noreturn]] void end_program_now(int exit_code);

/// Sets a variable of this process's environment, or removes it.
void set_environment(std::string_view name, const std::optional<Path>& value);

/// Makes `link`, in an existing folder, lead to the existing folder `target`. Wine can neither
/// move nor delete such a link.
void make_folder_link(const Path& link, const Path& target);

/// Gives the existing file `target` a second name.
void make_hard_link(const Path& link, const Path& target);

void set_modified_time(const Path& file, std::uint64_t unix_ms);

void make_read_only(const Path& file);

/// Marks an existing folder read-only. Wine ignores that mark on a folder, and shows it on one that
/// nobody may write, as it is made here.
void make_folder_read_only(const Path& folder);

/// Makes a FIFO, which only POSIX can have in a folder.
void make_fifo(const Path& path);

/// Far deeper than any game's folders go: 20,000 levels. Wine looks up each level of a path in
/// turn, so that it would take minutes to make and walk a tree as deep as its paths allow, about
/// 2,000 levels; there it is 300.
extern const std::size_t DEEP_TREE_LEVELS;

/// Makes `top`, and below it folders named "d" one in the other, `depth` of them or as many as the
/// system's paths allow; gives how many it made.
std::size_t make_nested_folders(const Path& top, std::size_t depth);

/// Removes such folders, however deep, with `top`.
void remove_nested_folders(const Path& top);

/// Runs the work on a thread with the stack that Windows gives a thread by default, 1 MiB, and
/// waits for it.
void run_on_small_stack(const std::function<void()>& work);

/// Holds a file open as a careless program would, until the result is dropped. On Windows it can
/// then be read, but not written, replaced, moved or deleted. POSIX forbids none of that, so a test
/// for both systems uses `FaultyFiles`.
[[nodiscard]] std::shared_ptr<void> hold_file_open(const Path& file);

} // namespace torvyn::test
