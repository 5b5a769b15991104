/*
 * Holds the state of the API that does not live in the store, and the entry point through which
 * requests reach it. Each guarded member is locked on its own, so nothing keeps two of them in
 * step.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/guarded.h"
#include "studio/friends.h"
#include "studio/server.h"
#include "studio/site.h"

namespace torvyn::studio {

/// Answers every POST. Any thread may call it.
class AccountService {
public:
    explicit AccountService(const Site& site) : site_(site) {}

    Reply answer(const Request& request);

    void require_launcher(std::string minimum) { minimum_version_.set(std::move(minimum)); }
    // A copy, which handovers issued later do not change.
    std::vector<Handover> handovers() const { return handovers_.get(); }

private:
    struct Call;

    Reply answer_signed_in(const Call& call);
    Reply send_manifest(const Call& call) const;
    Reply issue_handover(const Call& call);
    static Reply sign_in(const Call& call, const Store& store);
    static Reply answer_friends(const Call& call, Friends& friends);

    // Not owned: the site must outlive the service.
    const Site& site_;
    Guarded<std::string> minimum_version_;
    Guarded<std::vector<Handover>> handovers_;
    Guarded<Friends> friends_;
};

} // namespace torvyn::studio
