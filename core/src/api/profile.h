#pragma once

#include <optional>
#include <string>

#include "base/json_record.h"

namespace torvyn {

/// The signed-in account.
struct Profile {
    std::string player;
    std::string name;
    /// Tells players of the same name apart.
    std::string tag;
    std::optional<std::string> email;

    bool operator==(const Profile&) const = default;
};

template <>
inline constexpr auto json::layout<Profile> = json::Fields{
    json::required("player", &Profile::player),
    json::required("name", &Profile::name),
    json::required("tag", &Profile::tag),
    json::optional("email", &Profile::email),
};

} // namespace torvyn
