#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvyn {

/// An entry of the Windows Credential Manager, or on POSIX a file that only its owner can read.
struct Credential {
    std::string_view service;
    std::string_view user;

    /// The key by which the store finds the entry.
    std::string target() const { return std::string(user).append(".").append(service); }

    std::optional<std::string> read() const;
    bool write(std::string_view bytes) const;
    /// True also when there was no such entry.
    bool remove() const;
};

/// The entry that holds the session token. It need not exist.
Credential open_session_credential();

} // namespace torvyn
