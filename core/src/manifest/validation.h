#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "manifest/manifest.h"

namespace torvyn {

/// Fails with the first rule that the manifest breaks. One that passes has safe and distinct paths,
/// well-formed hashes, chunk lists that fit their sizes, and a listed executable to launch.
Result<void> validate_manifest(const Manifest& manifest, std::string_view game,
                               std::string_view platform);

/// True for an argument that would set the build or the handover, which only the launcher may.
bool is_reserved_launch_option(std::string_view argument);

/// True when an object of `size` bytes has one hash for each chunk. An object of at most one chunk
/// may also have none. `chunk_size` must not be 0.
bool check_chunk_list(std::uint64_t size, const std::vector<std::string>& chunks,
                      std::uint64_t chunk_size);

} // namespace torvyn
