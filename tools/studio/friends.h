#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "studio/demo_account.h"

namespace torvyn::studio {

enum class Bond { None, Friends, Incoming, Outgoing };

/// Another player, as the demo account sees them.
struct Acquaintance {
    Player who;
    Bond bond = Bond::None;
    std::string_view presence = "offline";
    std::string_view whereabouts;
};

/// Everyone but the demo player. Each change says whether it was possible.
class Friends {
public:
    Friends();

    const std::vector<Acquaintance>& everyone() const { return everyone_; }

    /// The id of the player with that name, in any letter case, and that tag.
    std::optional<std::string_view> find_player(std::string_view name, std::string_view tag) const;

    /// Asking someone who has asked already makes the two friends.
    bool request(std::string_view player);
    bool accept(std::string_view player);
    bool remove(std::string_view player);

private:
    bool change(std::string_view player, Bond from, Bond to);

    std::vector<Acquaintance> everyone_;
};

} // namespace torvyn::studio
