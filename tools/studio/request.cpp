/*
 * Looks up a header by its lower-cased name; a missing header differs from an empty one.
 */
#include "studio/request.h"

#include "base/text.h"

namespace torvyn::studio {

std::optional<std::string> Request::header(std::string_view name) const {
    const auto found = headers.find(to_ascii_lower(name));
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

} // namespace torvyn::studio
