#pragma once

#include <gtest/gtest.h>

#include "net/http_client.h"
#include "studio_fixture/local_studio.h"

namespace torvyn::test {

using Body = Result<std::string, HttpError>;

inline Body fetch(const HttpClient& http, HttpRequest request) {
    auto response = TRY(http.send(std::move(request)));
    return response.read_body();
}

/// Posts a password and a token. Either they get through, or the server sees no request at all.
inline bool hands_secrets_to(const HttpClient& http, studio::Certificate certificate) {
    const LocalStudio server({.certificate = certificate});
    const HttpRequest request{
        .url = server.url("login"), .bearer_token = "token", .body = "secret"};
    // A refused connection must not come back as a reused one.
    const bool first = fetch(http, request).has_value();
    const bool second = fetch(http, request).has_value();
    EXPECT_EQ(first, second);
    EXPECT_EQ(server.requests().size(), first ? 2U : 0U);
    EXPECT_GT(server.connection_count(), 0U);
    return first;
}

} // namespace torvyn::test
