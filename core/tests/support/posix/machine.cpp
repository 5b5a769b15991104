#include "support/machine.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/environment.h"
#include "platform/files.h"

namespace torvyn::test {

const bool ON_WINDOWS = false;

Path get_temporary_root() {
    return system_files().resolve(get_environment_path("TMPDIR").value_or("")).value_or("/tmp");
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
    const timespec time{.tv_sec = static_cast<time_t>(unix_ms / 1000),
                        .tv_nsec = static_cast<long>(unix_ms % 1000 * 1'000'000)};
    const timespec times[] = {time, time};
    EXPECT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0) << file;
}

void make_read_only(const Path& file) {
    EXPECT_EQ(chmod(file.c_str(), S_IRUSR), 0) << file;
}

void make_fifo(const Path& path) {
    EXPECT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << path;
}

std::shared_ptr<void> hold_file_open(const Path& file) {
    auto opened = system_files().open(file, OpenMode::Read);
    EXPECT_TRUE(opened) << file;
    return std::move(opened).value_or(nullptr);
}

} // namespace torvyn::test
