#pragma once

#include <string_view>

#include "base/result.h"

namespace torvyn::test {

/// Each fuzz program defines this. The sanitizers and `require` judge what it does.
void fuzz(std::string_view input);

/// Ends the run, keeping the input, when a reader breaks a promise that its callers rely on.
inline void require(bool holds, std::string_view promise) {
    if (!holds) stop_program(promise);
}

} // namespace torvyn::test
