#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "api/api_client.h"
#include "studio_fixture/local_studio.h"

namespace torvyn {

inline void PrintTo(const ApiError& error, std::ostream* out) {
    *out << error.code << ' ' << error.status;
}

namespace test {

/// A client of a local studio in which the demo account is signed in.
class AccountService : public testing::Test {
protected:
    /// From now on the requests to that path get this answer.
    void answer(std::string path_part, studio::Fault fault) {
        server.clear_faults();
        server.add_fault(std::move(path_part), std::move(fault));
    }

    /// Its path below the API's base and its body, with a blank between them.
    std::string last_request() const {
        const studio::Request request = server.requests().back();
        return request.path.substr(std::string_view("/api/v1/").size()) + ' ' + request.body;
    }

    LocalStudio server;
    const std::string token = server.token();
    const ApiClient client = build_api_client("1.0.5", server.url());
};

/// The error of a result; an empty one for a success.
template <typename T, typename E>
E error_of(const Result<T, E>& result) {
    return result ? E{} : result.error();
}

const ApiError INVALID_REPLY{"invalid_reply", 200};

} // namespace test
} // namespace torvyn
