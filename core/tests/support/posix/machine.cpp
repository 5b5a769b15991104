/*
 * Builds the system states that tests need with POSIX calls, and reports most failed calls as
 * failures of the running test. Deep trees are made and removed step by step from one folder
 * descriptor to the next.
 */
#include "support/machine.h"

#include <cstdlib>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/files.h"

namespace torvyn::test {

const bool ON_WINDOWS = false;
const std::size_t DEEP_TREE_LEVELS = 20'000;

Path get_temporary_root() {
    // "/tmp" serves wherever TMPDIR does not resolve to a path.
    return system_files().resolve(get_environment_path("TMPDIR").value_or("")).value_or("/tmp");
}

void end_program_now(int exit_code) {
    // Skips the handlers of `atexit` and the destructors of static objects.
    std::_Exit(exit_code);
}

void set_environment(std::string_view name, const std::optional<Path>& value) {
    const std::string variable(name);
    EXPECT_EQ(value ? setenv(variable.c_str(), value->c_str(), 1) : unsetenv(variable.c_str()), 0);
}

void make_folder_link(const Path& link, const Path& target) {
    EXPECT_EQ(symlink(target.c_str(), link.c_str()), 0) << link;
}

void make_hard_link(const Path& link, const Path& target) {
    EXPECT_EQ(::link(target.c_str(), link.c_str()), 0) << link;
}

void set_modified_time(const Path& file, std::uint64_t unix_ms) {
    // 1,500 ms become 1 s and 500,000,000 ns.
    const timespec time{.tv_sec = static_cast<time_t>(unix_ms / 1000),
                        .tv_nsec = static_cast<long>(unix_ms % 1000 * 1'000'000)};
    const timespec times[] = {time, time};
    EXPECT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

void make_read_only(const Path& file) {
    EXPECT_EQ(chmod(file.c_str(), S_IRUSR), 0) << file;
}

void make_folder_read_only(const Path& folder) {
    // The execute bit stays, since without it nothing inside the folder could be reached.
    EXPECT_EQ(chmod(folder.c_str(), S_IRUSR | S_IXUSR), 0) << folder;
}

// Relative to descriptors, since such a tree is far deeper than a path may be long.
std::size_t make_nested_folders(const Path& top, std::size_t depth) {
    EXPECT_EQ(mkdir(top.c_str(), S_IRWXU), 0) << top;
    int folder = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::size_t made = 0;
    for (; made < depth && folder >= 0; ++made) {
        EXPECT_EQ(mkdirat(folder, "d", S_IRWXU), 0);
        const int inner = openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // The outer folder is closed as soon as the inner one is open, so the depth is not bound
        // by the limit on open descriptors.
        close(folder);
        folder = inner;
    }
    EXPECT_GE(folder, 0);
    close(folder);
    return made;
}

void remove_nested_folders(const Path& top) {
    int folder = open(top.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::size_t depth = 0;
    // Goes down until there is no further "d"; `folder` is then the deepest one and `depth` the
    // number of steps taken.
    for (int inner = 0; (inner = openat(folder, "d", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) >= 0;
         ++depth) {
        close(folder);
        folder = inner;
    }
    for (; depth > 0; --depth) {
        // A folder is removed from its parent and only when empty, hence the way back up through
        // "..".
        const int outer = openat(folder, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(folder);
        folder = outer;
        EXPECT_EQ(unlinkat(folder, "d", AT_REMOVEDIR), 0);
    }
    close(folder);
    EXPECT_EQ(rmdir(top.c_str()), 0) << top;
}

void run_on_small_stack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, std::size_t{1} << 20);
    pthread_t thread{};
    const auto run = [](void* given) -> void* {
        (*static_cast<const std::function<void()>*>(given))();
        return nullptr;
    };
    // The thread gets only the address of `work`, which stays valid because the join below waits
    // for the thread to end.
    ASSERT_EQ(
        pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_attr_destroy(&attributes);
    pthread_join(thread, nullptr);
}

void make_fifo(const Path& path) {
    EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
}

std::shared_ptr<void> hold_file_open(const Path& file) {
    auto opened = system_files().open(file, OpenMode::Read);
    EXPECT_TRUE(opened) << file;
    // The shared pointer takes over the file's own deleter, so dropping the last copy closes it
    // although the type is `void`.
    return std::move(opened).value_or(nullptr);
}

} // namespace torvyn::test
