#include "toolkit/paint/damage.h"

#include <algorithm>
#include <numeric>

namespace torvyn::toolkit {
namespace {

/// Beyond this many, one large repaint is cheaper than the small ones.
constexpr std::size_t MAX_RECTANGLES = 12;

void add_damage(Damage& damage, PixelRect rect) {
    const auto overlaps = [&](PixelRect other) { return !intersection(rect, other).is_empty(); };
    for (auto met = std::ranges::find_if(damage, overlaps); met != damage.end();
         met = std::ranges::find_if(damage, overlaps)) {
        rect = enclosure(rect, *met);
        damage.erase(met);
    }
    damage.push_back(rect);
    if (damage.size() > MAX_RECTANGLES) {
        damage = {std::accumulate(damage.begin(), damage.end(), PixelRect{}, enclosure)};
    }
}

} // namespace

// Items that both frames paint in the same order cancel out; all the others are damage.
Damage find_damage(const DisplayList& before, const DisplayList& after) {
    Damage damage;
    auto unmatched = before.begin();
    const auto drop_until = [&](DisplayList::const_iterator end) {
        for (; unmatched != end; ++unmatched) {
            add_damage(damage, unmatched->bounds);
        }
    };
    for (const DisplayItem& item : after) {
        const auto match = std::ranges::find(
            unmatched, before.end(), item.hash, &DisplayItem::hash);
        if (match == before.end()) {
            add_damage(damage, item.bounds);
        } else {
            drop_until(match);
            ++unmatched;
        }
    }
    drop_until(before.end());
    return damage;
}

} // namespace torvyn::toolkit
