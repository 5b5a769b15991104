#include "base/version.h"

#include "base/text.h"

namespace torvyn {

VersionTriple parse_version_triple(std::string_view version) {
    const auto pieces = split(version, ".-+");
    VersionTriple triple{};
    for (std::size_t index = 0; index < triple.size() && index < pieces.size(); ++index) {
        triple[index] = parse_integer<std::uint64_t>(pieces[index]).value_or(0);
    }
    return triple;
}

bool is_version_older(std::string_view a, std::string_view b) {
    return parse_version_triple(a) < parse_version_triple(b);
}

} // namespace torvyn
