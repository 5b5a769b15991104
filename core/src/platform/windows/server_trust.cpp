#include "platform/network.h"

#include <memory>

#include <windows.h>

#define SECURITY_WIN32
#include <schannel.h>
#include <security.h>
#include <wincrypt.h>

#include "platform/windows/system.h"

namespace torvyn {
namespace {

using Certificate = std::unique_ptr<const CERT_CONTEXT, decltype(&CertFreeCertificateContext)>;
using Chain = std::unique_ptr<const CERT_CHAIN_CONTEXT, decltype(&CertFreeCertificateChain)>;

Certificate get_server_certificate(CtxtHandle* session) {
    const CERT_CONTEXT* certificate = nullptr;
    const auto status = QueryContextAttributesW(
        session, SECPKG_ATTR_REMOTE_CERT_CONTEXT, static_cast<void*>(&certificate));
    return {status == SEC_E_OK ? certificate : nullptr, CertFreeCertificateContext};
}

/// Revocation is left to the handshake, which does not insist on reaching its servers.
Chain build_chain(const CERT_CONTEXT& certificate) {
    char server_usage[] = szOID_PKIX_KP_SERVER_AUTH;
    char* usages[] = {server_usage};
    CERT_CHAIN_PARA wanted{
        .cbSize = sizeof wanted, .RequestedUsage = {USAGE_MATCH_TYPE_AND, {1, usages}}};
    const CERT_CHAIN_CONTEXT* chain = nullptr;
    const bool built = CertGetCertificateChain(
        nullptr, &certificate, nullptr, certificate.hCertStore, &wanted, 0, nullptr, &chain);
    return {built ? chain : nullptr, CertFreeCertificateChain};
}

bool passes_ssl_policy(const CERT_CHAIN_CONTEXT& chain, std::string_view host) {
    std::wstring name = to_wide(host);
    SSL_EXTRA_CERT_CHAIN_POLICY_PARA server{};
    server.cbSize = sizeof server;
    server.dwAuthType = AUTHTYPE_SERVER;
    server.pwszServerName = name.data();
    CERT_CHAIN_POLICY_PARA policy{.cbSize = sizeof policy, .pvExtraPolicyPara = &server};
    CERT_CHAIN_POLICY_STATUS status{.cbSize = sizeof status};
    return CertVerifyCertificateChainPolicy(CERT_CHAIN_POLICY_SSL, &chain, &policy, &status) &&
           status.dwError == 0;
}

} // namespace

bool is_server_trusted(void* tls_session, std::string_view host) {
    // Wine's Schannel accepts any certificate, and its SSL policy passes an incomplete chain. So
    // the chain is built again here, and must be free of errors as well as pass the policy.
    const Certificate certificate = get_server_certificate(static_cast<CtxtHandle*>(tls_session));
    if (!certificate) return false;
    const Chain chain = build_chain(*certificate);
    return chain && chain->TrustStatus.dwErrorStatus == CERT_TRUST_NO_ERROR &&
           passes_ssl_policy(*chain, host);
}

} // namespace torvyn
