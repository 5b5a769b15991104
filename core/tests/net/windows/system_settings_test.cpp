#include "../fetch.h"

#include <array>

#include "net/proxy.h"
#include "platform/windows/system.h"

#include <wincrypt.h>

namespace torvyn::test {
namespace {

constexpr const wchar_t* CONNECTIONS_KEY =
    LR"(Software\Microsoft\Windows\CurrentVersion\Internet Settings\Connections)";

/// Makes the development authority one of the user's trusted roots until the result is dropped.
auto trust_development_authority() {
    std::array<BYTE, 4096> bytes{};
    DWORD size = bytes.size();
    EXPECT_TRUE(CryptStringToBinaryA(
        DEVELOPMENT_AUTHORITY.data(), DEVELOPMENT_AUTHORITY.size(), CRYPT_STRING_BASE64HEADER,
        bytes.data(), &size, nullptr, nullptr));
    HCERTSTORE roots = CertOpenSystemStoreW(0, L"Root");
    const CERT_CONTEXT* added = nullptr;
    EXPECT_TRUE(CertAddEncodedCertificateToStore(
        roots, X509_ASN_ENCODING, bytes.data(), size, CERT_STORE_ADD_REPLACE_EXISTING, &added));
    EXPECT_TRUE(CertControlStore(roots, 0, CERT_STORE_CTRL_COMMIT, nullptr));
    return own(added, [roots](const CERT_CONTEXT* certificate) {
        CertDeleteCertificateFromStore(certificate);
        CertControlStore(roots, 0, CERT_STORE_CTRL_COMMIT, nullptr);
        CertCloseStore(roots, 0);
    });
}

/// Sets the user's proxy until the result is dropped, as the system's own dialog would.
auto set_user_proxy(std::string_view servers, std::string_view bypass) {
    constexpr DWORD record_version = 0x46;
    constexpr DWORD use_proxy = 2;
    std::string record;
    const auto add = [&](DWORD number, std::string_view text = "") {
        record.append(reinterpret_cast<const char*>(&number), sizeof number).append(text);
    };
    for (const DWORD number : {record_version, DWORD{0}, use_proxy}) {
        add(number);
    }
    for (const std::string_view text : {servers, bypass, std::string_view()}) {
        add(text.size(), text);
    }
    EXPECT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, CONNECTIONS_KEY, L"DefaultConnectionSettings",
                              REG_BINARY, record.data(), record.size()),
              ERROR_SUCCESS);
    return own(CONNECTIONS_KEY, [](const wchar_t* key) { RegDeleteKeyW(HKEY_CURRENT_USER, key); });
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
    const auto setting = set_user_proxy(address, "*.direct.invalid");

    // The studio is no proxy, but it shows where the request went.
    EXPECT_FALSE(HttpClient().send({.url = "https://game.invalid/"}));
    EXPECT_EQ(proxy.connection_count(), 1U);
    EXPECT_EQ(ProxyFinder().find(*parse_https_url("https://game.direct.invalid/")).get(), "");
}

} // namespace
} // namespace torvyn::test
