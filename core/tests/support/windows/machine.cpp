/*
 * Carries out for the tests the file, link, time, process and thread operations that need Win32
 * calls. Most helpers report a failed call as a test failure and go on, so the cause shows in the
 * log. Where Wine's own call falls short, a Linux program is started through drive Z: and the
 * helper polls until the effect is visible.
 */
#include "support/machine.h"

#include <bit>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/process.h"
#include "platform/windows/system.h"
#include "support/wait.h"

namespace torvyn::test {
namespace {

/// The name under which the Linux side knows a path.
std::string to_unix_path(const Path& path) {
    using Convert = char* (*)(const wchar_t*);
    // Wine's kernel32 exports this function and that of Windows does not, so the helpers that come
    // through here work under Wine only.
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name");
    char* const name = reinterpret_cast<Convert>(reinterpret_cast<void*>(found))(
        to_system_path(path).c_str());
    std::string text = name != nullptr ? name : "";
    // Wine allocates the name on the process heap and leaves it to the caller, so it is freed once
    // it has been copied.
    HeapFree(GetProcessHeap(), 0, name);
    return text;
}

// Sharing is for reading only: while the handle lives, opening the file for writing or deletion
// fails. A file that cannot be opened is a test failure and gives a null handle.
Handle open_existing(const Path& file, DWORD access) {
    const std::wstring name = to_system_path(file);
    auto handle = own_handle(
        CreateFileW(name.c_str(), access, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    EXPECT_TRUE(handle) << to_text(file);
    return std::move(handle).value_or(nullptr);
}

} // namespace

const bool ON_WINDOWS = true;
const std::size_t DEEP_TREE_LEVELS = 300;

Path get_temporary_root() {
    return receive_text([](wchar_t* buffer, DWORD capacity) {
        return GetTempPathW(capacity, buffer);
    });
}

// Neither exit handlers nor destructors run, so this ends even a program that hangs in them.
// abort() keeps control from ever returning to the caller.
void end_program_now(int exit_code) {
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(exit_code));
    std::abort();
}

void set_environment(std::string_view name, const std::optional<Path>& value) {
    // A null pointer deletes the variable, which is not the same as setting it to an empty text.
    SetEnvironmentVariableW(to_wide(name).c_str(), value ? value->c_str() : nullptr);
}

// Wine's own CreateSymbolicLinkW makes nothing, and Wine cannot wait for a Linux program.
void make_folder_link(const Path& link, const Path& target) {
    // This proves only that ln was started. Whether it made the link is seen by the polling below.
    EXPECT_TRUE(start_process(
        {.program = "Z:/bin/ln", .arguments = {"-s", to_unix_path(target), to_unix_path(link)}}));
    EXPECT_TRUE(wait_until([&] { return system_files().exists(link); })) << to_text(link);
}

void make_hard_link(const Path& link, const Path& target) {
    EXPECT_TRUE(
        CreateHardLinkW(to_system_path(link).c_str(), to_system_path(target).c_str(), nullptr))
        << to_text(link);
}

void set_modified_time(const Path& file, std::uint64_t unix_ms) {
    constexpr std::uint64_t ms_from_1601_to_1970 = 11'644'473'600'000;
    // FILETIME counts steps of 100 ns from 1601, ten thousand to a millisecond: a unix_ms of 0
    // becomes 116,444,736,000,000,000.
    const auto time = std::bit_cast<FILETIME>((unix_ms + ms_from_1601_to_1970) * 10'000);
    EXPECT_TRUE(
        SetFileTime(open_existing(file, FILE_WRITE_ATTRIBUTES).get(), nullptr, nullptr, &time));
}

void make_read_only(const Path& file) {
    EXPECT_TRUE(SetFileAttributesW(to_system_path(file).c_str(), FILE_ATTRIBUTE_READONLY));
}

void make_folder_read_only(const Path& folder) {
    const std::wstring name = to_system_path(folder);
    // The call below can succeed without marking the folder, so the attribute is read back, and
    // chmod is tried only when it is absent.
    const auto is_marked = [&] {
        const DWORD attributes = GetFileAttributesW(name.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
    };
    EXPECT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY)) << to_text(folder);
    if (is_marked()) return;
    EXPECT_TRUE(
        start_process({.program = "Z:/bin/chmod", .arguments = {"a-w", to_unix_path(folder)}}));
    EXPECT_TRUE(wait_until(is_marked)) << to_text(folder);
}

void make_fifo(const Path& path) {
    ADD_FAILURE() << "Windows has no FIFO to put at " << to_text(path);
}

// Returns how many levels were made below `top`, which is less than `depth` when the system
// refuses one. A depth of 3 makes top/d/d/d and returns 3.
std::size_t make_nested_folders(const Path& top, std::size_t depth) {
    Path folder = top;
    EXPECT_TRUE(CreateDirectoryW(to_system_path(folder).c_str(), nullptr)) << top;
    std::size_t made = 0;
    for (; made < depth; ++made) {
        folder /= "d";
        if (!CreateDirectoryW(to_system_path(folder).c_str(), nullptr)) break;
    }
    return made;
}

void remove_nested_folders(const Path& top) {
    Path folder = top;
    while (system_files().exists(folder / "d")) {
        folder /= "d";
    }
    // RemoveDirectoryW takes only empty folders, so the way back starts at the deepest one. `top`
    // ends the loop and goes last.
    for (; folder != top; folder = folder.parent_path()) {
        EXPECT_TRUE(RemoveDirectoryW(to_system_path(folder).c_str()));
    }
    EXPECT_TRUE(RemoveDirectoryW(to_system_path(top).c_str())) << top;
}

void run_on_small_stack(const std::function<void()>& work) {
    const auto run = [](void* given) -> DWORD {
        (*static_cast<const std::function<void()>*>(given))();
        return 0;
    };
    // The flag makes 1 MiB the reserved size of the stack; without it the number would set only
    // what is committed at first. `work` can be passed by its address because this function waits
    // for the thread to end.
    const Handle thread(CreateThread(
        nullptr, 1 << 20, run, const_cast<std::function<void()>*>(&work),
        STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    ASSERT_TRUE(thread);
    WaitForSingleObject(thread.get(), INFINITE);
}

std::shared_ptr<void> hold_file_open(const Path& file) {
    return open_existing(file, GENERIC_READ);
}

} // namespace torvyn::test
