#pragma once

#include <cstdint>
#include <string_view>

#include "studio/release.h"
#include "studio/store.h"

namespace torvyn::studio {

/// Copies a file of any size into the store.
IoResult<Object> store_file(const Store& store, const Path& source, std::uint64_t chunk_size);

/// Stores the Zstandard stream that rebuilds `target` from `base`, which may be empty.
IoResult<Object> store_patch(const Store& store, std::string_view base, std::string_view target,
                             std::uint64_t chunk_size);

} // namespace torvyn::studio
