#include "../fetch.h"

namespace torvyn::test {
namespace {

TEST(SystemTrust, DoesNotKnowTheDevelopmentAuthority) {
    EXPECT_FALSE(hands_secrets_to(HttpClient({.authority = ""}), studio::Certificate::Trusted));
}

} // namespace
} // namespace torvyn::test
