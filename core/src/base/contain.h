#pragma once

#include <exception>
#include <type_traits>
#include <utility>

namespace torvyn {

/// The result of `job`, or `fallback` when the standard library throws inside it for want of memory
/// or threads. A long job thus always ends in a result that the player can be told about.
template <typename Job, typename Fallback>
std::invoke_result_t<Job> contain_exceptions(Job&& job, Fallback&& fallback) {
    try {
        return std::forward<Job>(job)();
    } catch (const std::exception&) {
        return std::forward<Fallback>(fallback);
    }
}

} // namespace torvyn
