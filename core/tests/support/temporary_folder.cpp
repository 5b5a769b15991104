/*
 * Makes a randomly named folder on construction, ending the program if that fails, and removes its
 * whole tree on destruction.
 */
#include "support/temporary_folder.h"

#include <random>

#include <fmt/core.h>

#include "platform/files.h"
#include "support/machine.h"

namespace torvyn::test {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    path_ = get_temporary_root() / to_path(fmt::format("Tørvyn тест {:x}{:x}", random(), random()));
    if (const auto created = system_files().create_folder(path_); !created) {
        stop_program("cannot create a temporary folder: " + created.error().message);
    }
}

TemporaryFolder::~TemporaryFolder() {
    // A failed removal is passed over and fails no test.
    system_files().remove_tree(path_).ignore();
}

Path TemporaryFolder::operator/(std::string_view name) const {
    return path_ / to_path(name).make_preferred();
}

} // namespace torvyn::test
