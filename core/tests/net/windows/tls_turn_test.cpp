#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "net/connection_pool.h"

#include <windows.h>
#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>

namespace torvyn::test {
namespace {

/// Takes the credentials of a connection to come and gives them back, each in its turn, as libcurl
/// does for every connection that it opens and closes.
bool take_and_give_back_credentials() {
    SCHANNEL_CRED settings{.dwVersion = SCHANNEL_CRED_VERSION};
    CredHandle credentials{};
    SECURITY_STATUS taken = SEC_E_INTERNAL_ERROR;
    {
        const auto turn = take_tls_turn();
        taken = AcquireCredentialsHandleW(
            nullptr, const_cast<wchar_t*>(UNISP_NAME_W), SECPKG_CRED_OUTBOUND, nullptr, &settings,
            nullptr, nullptr, &credentials, nullptr);
    }
    if (taken != SEC_E_OK) return false;
    const auto turn = take_tls_turn();
    return FreeCredentialsHandle(&credentials) == SEC_E_OK;
}

// Without the turn, Wine breaks its table within a few thousand rounds, and most later takes fail.
TEST(TlsTurn, KeepsTheSystemsTlsWholeWhileThreadsOpenAndCloseConnectionsAtOnce) {
    std::atomic<int> failures = 0;
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([&failures] {
                for (int round = 0; round < 50000; ++round) {
                    if (!take_and_give_back_credentials()) ++failures;
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace torvyn::test
