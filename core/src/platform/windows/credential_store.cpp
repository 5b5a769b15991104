#include "platform/credential_store.h"

#include "platform/windows/system.h"

#include <wincred.h>

namespace torvyn {

std::optional<std::string> Credential::read() const {
    CREDENTIALW* entry = nullptr;
    if (!CredReadW(to_wide(target()).c_str(), CRED_TYPE_GENERIC, 0, &entry)) return std::nullopt;
    const auto owned = own(entry, CredFree);
    return std::string(entry->CredentialBlob, entry->CredentialBlob + entry->CredentialBlobSize);
}

bool Credential::write(std::string_view bytes) const {
    std::wstring target_name = to_wide(target());
    std::wstring user_name = to_wide(user);
    std::wstring comment = L"Keeps you signed in";
    std::string blob(bytes);
    CREDENTIALW entry{
        .Type = CRED_TYPE_GENERIC,
        .TargetName = target_name.data(),
        .Comment = comment.data(),
        .CredentialBlobSize = static_cast<DWORD>(blob.size()),
        .CredentialBlob = reinterpret_cast<BYTE*>(blob.data()),
        .Persist = CRED_PERSIST_ENTERPRISE,
        .UserName = user_name.data(),
    };
    return CredWriteW(&entry, 0);
}

bool Credential::remove() const {
    const std::wstring target_name = to_wide(target());
    return CredDeleteW(target_name.c_str(), CRED_TYPE_GENERIC, 0) ||
           GetLastError() == ERROR_NOT_FOUND;
}

} // namespace torvyn
