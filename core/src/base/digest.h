#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace torvyn {

using Digest = std::array<std::uint8_t, 32>;

/// The digest as 64 lower-case hexadecimal digits.
std::string hex_digest(const Digest& digest);

/// A SHA-256 over bytes that arrive in pieces.
class Sha256 {
public:
    Sha256();

    void add(std::string_view bytes);

    /// The `hex_digest` of all that was added. Nothing may be added afterwards.
    std::string finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

/// The `hex_digest` of the bytes' SHA-256.
std::string hash_bytes(std::string_view bytes);

} // namespace torvyn
