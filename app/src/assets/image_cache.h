#pragma once

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "toolkit/image.h"

namespace torvyn {

/// Keeps images for any thread, and stays below its budget by dropping the least recently used.
template <typename Key>
class ImageCache {
public:
    explicit ImageCache(std::uint64_t budget_bytes) : budget_(budget_bytes) {}

    /// The image of that key, which `make` makes when it is missing, with no lock held.
    template <typename Make>
    toolkit::Image find_or_make(const Key& key, Make make) {
        if (auto found = find(key)) return *found;
        toolkit::Image image = make();
        insert(key, image);
        return image;
    }

private:
    struct Entry {
        Key key;
        toolkit::Image image;

        std::uint64_t bytes() const {
            return sizeof(toolkit::Rgba) * image.width() * image.height();
        }
    };

    std::optional<toolkit::Image> find(const Key& key) {
        const std::lock_guard lock(mutex_);
        const auto found = std::ranges::find(entries_, key, &Entry::key);
        if (found == entries_.end()) return std::nullopt;
        std::rotate(entries_.begin(), found, found + 1);
        return entries_.front().image;
    }

    void insert(const Key& key, const toolkit::Image& image) {
        const std::lock_guard lock(mutex_);
        std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
        entries_.insert(entries_.begin(), {key, image});

        std::uint64_t total = 0;
        const auto overflows = [&](const Entry& entry) {
            total += entry.bytes();
            return total >= budget_;
        };
        entries_.erase(std::ranges::find_if(entries_, overflows), entries_.end());
    }

    const std::uint64_t budget_;
    std::mutex mutex_;
    /// The most recently used first, so what is on the screen is found in a few steps.
    std::vector<Entry> entries_;
};

} // namespace torvyn
