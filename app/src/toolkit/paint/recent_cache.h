#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

#include "toolkit/paint/hash.h"

namespace torvyn::toolkit {

/// Keeps the most recently used values whose costs fit a budget.
template <typename Value>
class RecentCache {
public:
    using Cost = std::size_t (*)(const Value&);

    RecentCache(std::size_t budget, Cost cost) : budget_(budget), cost_(cost) {}

    void set_budget(std::size_t budget) { budget_ = budget; }

    /// The value kept under `key`, or else the one that `make` gives. `make` may use the cache.
    template <typename Make>
    Value get(Hash key, Make&& make) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
            return found->second->value;
        }
        Value value = make();
        spent_ += cost_(value);
        while (spent_ > budget_ && !entries_.empty()) {
            drop_oldest();
        }
        entries_.push_front({key, value});
        index_[key] = entries_.begin();
        return value;
    }

private:
    struct Entry {
        Hash key;
        Value value;
    };

    void drop_oldest() {
        spent_ -= cost_(entries_.back().value);
        index_.erase(entries_.back().key);
        entries_.pop_back();
    }

    std::size_t budget_;
    Cost cost_;
    std::size_t spent_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<Hash, typename std::list<Entry>::iterator> index_;
};

} // namespace torvyn::toolkit
