#include "../fetch.h"

#include <array>

#include "net/proxy.h"
#include "platform/windows/system.h"

#include <wincrypt.h>
#include <wininet.h>

namespace torvyn::test {
namespace {

/// Makes the development authority one of the user's trusted roots until the result is dropped.
auto trust_development_authority() {
    std::array<BYTE, 4096> bytes{};
    DWORD size = bytes.size();
    EXPECT_TRUE(CryptStringToBinaryA(
        DEVELOPMENT_AUTHORITY.data(), DEVELOPMENT_AUTHORITY.size(), CRYPT_STRING_BASE64HEADER,
        bytes.data(), &size, nullptr, nullptr));
    const auto roots = own(
        CertOpenSystemStoreW(0, L"Root"), [](HCERTSTORE store) { CertCloseStore(store, 0); });
    const CERT_CONTEXT* added = nullptr;
    EXPECT_TRUE(CertAddEncodedCertificateToStore(roots.get(), X509_ASN_ENCODING, bytes.data(), size,
                                                 CERT_STORE_ADD_REPLACE_EXISTING, &added));
    return own(added, CertDeleteCertificateFromStore);
}

/// Sets the user's proxy as the system's dialog does. Two empty texts switch it off.
void set_user_proxy(std::wstring servers, std::wstring bypass) {
    const DWORD flags = servers.empty() ? PROXY_TYPE_DIRECT : PROXY_TYPE_PROXY;
    INTERNET_PER_CONN_OPTIONW options[] = {
        {INTERNET_PER_CONN_FLAGS, {.dwValue = flags}},
        {INTERNET_PER_CONN_PROXY_SERVER, {.pszValue = servers.data()}},
        {INTERNET_PER_CONN_PROXY_BYPASS, {.pszValue = bypass.data()}},
    };
    INTERNET_PER_CONN_OPTION_LISTW list{
        .dwSize = sizeof list, .dwOptionCount = std::size(options), .pOptions = options};
    EXPECT_TRUE(
        InternetSetOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, sizeof list));
}

// One test for all three, because Wine reads the trusted roots only once in a process.
TEST(SystemTrust, AcceptsOnlyATrustedChainForTheRightName) {
    const auto root = trust_development_authority();
    const HttpClient http({.authority = ""});
    EXPECT_TRUE(hands_secrets_to(http, studio::Certificate::Trusted));
    EXPECT_FALSE(hands_secrets_to(http, studio::Certificate::Untrusted));
    EXPECT_FALSE(hands_secrets_to(http, studio::Certificate::WrongHost));
}

TEST(SystemProxy, IsTheOneThatTheUserSet) {
    const LocalStudio proxy;
    const std::string address = "127.0.0.1:" + parse_https_url(proxy.url())->port;
    set_user_proxy(to_wide(address), L"*.direct.invalid");

    // The studio is no proxy, but it shows where the request went.
    EXPECT_FALSE(HttpClient().send({.url = "https://game.invalid/"}));
    EXPECT_EQ(proxy.connection_count(), 1U);
    EXPECT_EQ(ProxyFinder().find(*parse_https_url("https://game.direct.invalid/")).get(), "");
    set_user_proxy({}, {});
}

} // namespace
} // namespace torvyn::test
