/*
 * Parses a JSON value into a `Manifest` through the tables in `layout.h`.
 */
#include "manifest/manifest.h"

#include "manifest/layout.h"

namespace torvyn {

std::optional<Manifest> read_manifest(const json::Value& value) {
    return json::from_value<Manifest>(value);
}

} // namespace torvyn
