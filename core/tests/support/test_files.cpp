/*
 * Writes and reads whole files and trees for tests. Each result of the file system goes through
 * `expect_success`, which turns an error into a test failure.
 */
#include "support/test_files.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "platform/executable.h"
#include "platform/files.h"

namespace torvyn::test {
namespace {

template <typename T>
T expect_success(IoResult<T> result, const Path& path) {
    // On failure the test is marked as failed but goes on, with an empty value such as "" for a
    // file's content.
    if (result) return std::move(result).take();
    ADD_FAILURE() << to_text(path) << ": " << result.error().message;
    return T();
}

void add_files(const Path& folder, const std::string& prefix, Tree& tree) {
    for (const FolderEntry& entry : expect_success(system_files().list(folder), folder)) {
        const std::string name = prefix + to_text(entry.name);
        switch (entry.status.kind) {
            case FileKind::File: tree[name] = read_file(folder / entry.name); break;
            // The prefix grows with each level, so "c" in "a/b" is stored as "a/b/c". The folder
            // itself adds no entry, and an empty one leaves no trace.
            case FileKind::Folder: add_files(folder / entry.name, name + '/', tree); break;
            case FileKind::Link: tree[name] = "<link>"; break;
            case FileKind::Other: tree[name] = "<other>"; break;
        }
    }
}

} // namespace

void write_file(const Path& path, std::string_view bytes) {
    expect_success(system_files().create_folders(path.parent_path()), path);
    expect_success(system_files().write(path, bytes), path);
}

std::string read_file(const Path& path) {
    return expect_success(system_files().read(path), path);
}

void write_tree(const Path& folder, const Tree& tree) {
    for (const auto& [name, bytes] : tree) {
        write_file(folder / to_path(name), bytes);
    }
}

Tree read_tree(const Path& folder) {
    Tree tree;
    if (system_files().exists(folder)) add_files(folder, "", tree);
    return tree;
}

std::string make_random_bytes(std::size_t size, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::string bytes(size, '\0');
    for (std::size_t at = 0; at < size; at += sizeof(std::uint64_t)) {
        const std::uint64_t word = random();
        // The last word is cut to fit: 10 bytes take 8 from the first word and 2 from the second.
        std::memcpy(&bytes[at], &word, std::min(sizeof word, size - at));
    }
    return bytes;
}

Path find_helper_program(std::string_view name) {
    const Path own = get_current_exe_or_empty();
    // Borrows the running program's extension, so "helper" becomes "helper.exe" beside a
    // "tests.exe" and stays "helper" where programs have none.
    return own.parent_path() / to_path(name).concat(own.extension().native());
}

} // namespace torvyn::test
