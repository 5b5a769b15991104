#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "manifest/manifest.h"

namespace torvyn {

/// The digest that the studio signs: the SHA-256 of the compact JSON of a validated file list.
std::string hash_file_list(const std::vector<FileEntry>& files);

/// Proves that the studio signed the `files` of a validated manifest. The other keys are not
/// signed: they rest on TLS. The key is in Base64.
Result<void> verify_manifest_signature(const Manifest& manifest, std::string_view public_key);

} // namespace torvyn
