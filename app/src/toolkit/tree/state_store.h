#pragma once

#include <any>
#include <unordered_map>

#include "toolkit/paint/hash.h"

namespace torvyn::toolkit {

using Identity = Hash;

/// What elements remember from one view to the next.
class StateStore {
public:
    std::any& slot(Identity owner) { return entries_[owner].value; }

    template <typename State>
    State& get(Identity owner) {
        std::any& value = slot(owner);
        State* kept = std::any_cast<State>(&value);
        return kept ? *kept : value.emplace<State>();
    }

    /// Says during a layout that the owner is still in the view.
    void keep(Identity owner) {
        if (const auto found = entries_.find(owner); found != entries_.end()) {
            found->second.kept = true;
        }
    }

    void begin_layout() {
        for (auto& [owner, entry] : entries_) {
            entry.kept = false;
        }
    }

    /// Forgets the state of the elements that have left the view.
    void end_layout() {
        std::erase_if(entries_, [](const auto& entry) { return !entry.second.kept; });
    }

private:
    struct Entry {
        std::any value;
        bool kept = true;
    };

    std::unordered_map<Identity, Entry> entries_;
};

} // namespace torvyn::toolkit
