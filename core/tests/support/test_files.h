#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "support/temporary_folder.h"

/// Files for tests. Whatever goes wrong here fails the running test.
namespace torvyn::test {

/// With every missing folder above it.
void write_file(const Path& path, std::string_view bytes);
std::string read_file(const Path& path);

/// The content of files by their '/'-separated paths.
using Tree = std::map<std::string, std::string>;

void write_tree(const Path& folder, const Tree& tree);

/// Every file below the folder; none when it is missing. A link is not followed and reads "<link>".
Tree read_tree(const Path& folder);

/// Bytes that do not compress, and are the same for the same seed.
std::string make_random_bytes(std::size_t size, std::uint64_t seed = 1);

/// A program built beside the running test program, by its name without an extension.
Path find_helper_program(std::string_view name);

} // namespace torvyn::test
