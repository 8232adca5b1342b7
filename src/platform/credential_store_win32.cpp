#include "platform/credential_store.h"

#include <windows.h>
#include <wincred.h>

namespace pq::platform {

namespace {

// The Credential Manager entry of the saved login password: a generic
// credential of the current user, kept on this computer only.
wchar_t target_name[] = L"Brackenholme/DefaultPassword";

}  // namespace

bool read_saved_password(std::string& password) {
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target_name, CRED_TYPE_GENERIC, 0, &credential))
        return false;
    // The blob holds the password's UTF-8 bytes as they were given.
    const auto* bytes = reinterpret_cast<const char*>(credential->CredentialBlob);
    std::string text = bytes ? std::string(bytes, credential->CredentialBlobSize) : std::string();
    CredFree(credential);
    if (text.empty())
        return false;
    password = std::move(text);
    return true;
}

bool write_saved_password(const std::string& password) {
    if (password.empty()) {
        // Nothing saved is what was asked for, so a missing entry is fine.
        return CredDeleteW(target_name, CRED_TYPE_GENERIC, 0) || GetLastError() == ERROR_NOT_FOUND;
    }
    if (password.size() > CRED_MAX_CREDENTIAL_BLOB_SIZE)
        return false;
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target_name;
    credential.CredentialBlobSize = static_cast<DWORD>(password.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(password.data()));
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    return CredWriteW(&credential, 0);
}

}  // namespace pq::platform
