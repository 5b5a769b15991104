#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "studio/reply.h"
#include "studio/store.h"

namespace torvyn::studio {

/// Answers every GET: objects, the news, and the launcher's feed, policy and builds.
class Site {
public:
    explicit Site(Store store) : store_(std::move(store)) {}

    const Store& store() const { return store_; }

    Reply answer(const Request& request) const;
    /// A stored document with its marks filled in for whoever sent the request.
    Reply send_document(std::string_view text, const Request& request) const;

    void expire_grants() { ++grant_; }

private:
    Reply send_object(std::string_view grant, std::string_view name, const Request& request) const;

    Store store_;
    std::atomic<int> grant_ = 1;
};

} // namespace torvyn::studio
