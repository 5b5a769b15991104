/*
 * Prints the reason to standard error, then aborts without running destructors.
 */
#include "base/result.h"

#include <cstdio>
#include <cstdlib>

namespace torvyn {

void stop_program(std::string_view reason) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(reason.size()), reason.data());
    std::abort();
}

} // namespace torvyn
