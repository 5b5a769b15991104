/*
 * Keeps the demo player's relationships as a fixed list of people in which only the bonds change.
 * Requests, acceptances and removals all go through `change`, which moves a player from one
 * expected bond to another or reports that this was impossible.
 */
#include "studio/friends.h"

#include "base/text.h"

namespace torvyn::studio {

Friends::Friends()
    : everyone_{
          {{"p-1002", "Aldric", "0417"}, Bond::Friends, "In a siege", "High Vashel"},
          {{"p-1003", "Maerwyn", "2290"}, Bond::Friends, "On the march", "The Ashen Causeway"},
          {{"p-1004", "Thessaly", "9054"}, Bond::Friends, "Online"},
          {{"p-1005", "Brannoch", "1138"}, Bond::Friends},
          {{"p-1006", "Oswin", "6672"}, Bond::Friends},
          {REQUESTING_PLAYER, Bond::Incoming, "Online"},
          {{"p-1008", "Halvard", "5519"}, Bond::Outgoing},
          {UNKNOWN_PLAYER},
      } {}

std::optional<std::string_view>
Friends::find_player(std::string_view name, std::string_view tag) const {
    for (const Acquaintance& other : everyone_) {
        if (equals_ignoring_ascii_case(other.who.name, name) && other.who.tag == tag) {
            // Views a literal of the table, so the id stays valid after the caller's name and tag
            // are gone.
            return other.who.player;
        }
    }
    return std::nullopt;
}

bool Friends::request(std::string_view player) {
    // The second step applies only if the other player's request is waiting; for a friend or a
    // repeated request both fail.
    return change(player, Bond::None, Bond::Outgoing) || accept(player);
}

bool Friends::accept(std::string_view player) {
    return change(player, Bond::Incoming, Bond::Friends);
}

bool Friends::remove(std::string_view player) {
    // Ends a friendship, declines a request or withdraws one, whichever bond is found.
    return change(player, Bond::Friends, Bond::None) ||
           change(player, Bond::Incoming, Bond::None) || change(player, Bond::Outgoing, Bond::None);
}

bool Friends::change(std::string_view player, Bond from, Bond to) {
    for (Acquaintance& other : everyone_) {
        if (other.who.player != player || other.bond != from) continue;
        other.bond = to;
        return true;
    }
    return false;
}

} // namespace torvyn::studio
