/*
 * Records each request, picks the fault that is due and bends the reply accordingly. `answer`
 * takes a copy of the fault under the lock and then works without it, so serving and sending never
 * block other threads. Body faults are layers around the send function and strike while the reply
 * is being written. One mutex guards all state, and one condition variable serves waiting tests
 * and stalled connections alike, which is why each change wakes everyone.
 */
#include "studio/script.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "base/text.h"
#include "base/units.h"

namespace torvyn::studio {
namespace {

constexpr auto PATIENCE = std::chrono::minutes(1);

auto has_path_part(std::string_view path_part) {
    return [path_part](const Request& request) { return contains(request.path, path_part); };
}

/// Splits the body before the byte at `position` and lets `go_on` send the rest of that piece.
/// A body that ends before that byte is left alone.
Send interrupt_at(std::uint64_t position, const Send& send,
                  std::function<bool(std::string_view, const Send&)> go_on) {
    // With position 10 and two pieces of 8 bytes, the second covers 8 to 16, so 2 bytes are sent
    // and `go_on` gets the other 6. Later pieces pass through untouched. The old send function is
    // copied, because callers assign the result to the same variable.
    return [position, send, go_on = std::move(go_on),
            sent = std::uint64_t{0}](std::string_view piece) mutable {
        const std::uint64_t start = std::exchange(sent, sent + piece.size());
        if (position < start || position >= sent) return send(piece);
        return send(piece.substr(0, position - start)) &&
               go_on(piece.substr(position - start), send);
    };
}

bool send_corrupted(std::string_view bytes, const Send& send) {
    std::string changed(bytes);
    // The piece is never empty here, since `interrupt_at` calls this only when it contains the
    // position. Flipping all bits ensures that the byte changes.
    changed.front() = static_cast<char>(~changed.front());
    return send(changed);
}

bool send_blanks(std::uint64_t count, const Send& send) {
    const std::string blanks(std::min(count, 64 * KIB), ' ');
    for (std::uint64_t sent = 0; sent < count; sent += blanks.size()) {
        if (!send(std::string_view(blanks).substr(0, count - sent))) return false;
    }
    return true;
}

} // namespace

std::optional<Reply> Script::answer(Request request, const Serve& serve) {
    const auto strike = record(request);
    if (!strike) return serve(request);

    const Fault& fault = strike->fault;
    // A stall comes before any reply, and a hang-up may follow once it is released. No value means
    // that there is nothing to send.
    if ((fault.stall && !stall(*strike)) || fault.hang_up) return std::nullopt;
    if (fault.status || fault.body) {
        // A made-up status or body replaces the real answer, so `serve` is not called, but the
        // remaining faults still apply.
        return harm(make_text_reply(fault.status.value_or(200), fault.body.value_or("")), *strike);
    }
    // The request was recorded before this, so tests still see the header.
    if (fault.ignore_range) request.headers.erase("range");
    return harm(serve(request), *strike);
}

std::optional<Script::Strike> Script::record(const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    changed_.notify_all();
    for (auto& [path_part, fault, scope] : rules_) {
        if (scope.times == 0 || !contains(request.path, path_part)) continue;
        if (scope.range && scope.range != request.header("Range")) continue;
        // With `after` 2 and `times` 1, two fitting requests pass and the third is struck. A
        // request that is only counted here can still be struck by a later rule.
        if (scope.after > 0) {
            --scope.after;
            continue;
        }
        --scope.times;
        return Strike{fault, releases_};
    }
    return std::nullopt;
}

Reply Script::harm(Reply reply, const Strike& strike) {
    for (const auto& [name, value] : strike.fault.headers) {
        reply.headers[name] = value;
    }
    // The announced length includes the blanks sent after the body.
    reply.length += strike.fault.overrun;
    reply.hide_length = strike.fault.hide_length;
    // The layer added last sees the bytes first: corruption, then the stall, then the cut. None
    // changes the number of bytes, so all positions count from the body's start. The blanks take
    // the same way, so a cut after 120 bytes strikes in the overrun of a body of 100. The script
    // must outlive the reply.
    reply.write_body = [this, strike, write_body = std::move(reply.write_body)](Send send) {
        const Fault& fault = strike.fault;
        if (fault.cut_after) {
            send = interrupt_at(
                *fault.cut_after, send, [](std::string_view, const Send&) { return false; });
        }
        if (fault.stall_after) {
            send = interrupt_at(
                *fault.stall_after, send, [&](std::string_view rest, const Send& next) {
                    return stall(strike) && next(rest);
                });
        }
        if (fault.corrupt_at) send = interrupt_at(*fault.corrupt_at, send, send_corrupted);
        return write_body(send) && send_blanks(fault.overrun, send);
    };
    return reply;
}

bool Script::stall(const Strike& strike) {
    std::unique_lock lock(mutex_);
    // If a release came between the strike and this point, the stall is already over: it is not
    // counted and the wait ends at once.
    if (strike.releases == releases_) ++stalled_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return stopping_ || strike.releases != releases_; });
    return !stopping_;
}

void Script::add_fault(std::string path_part, Fault fault, FaultScope scope) {
    const std::lock_guard lock(mutex_);
    rules_.push_back({std::move(path_part), std::move(fault), std::move(scope)});
}

void Script::clear_faults() {
    // Requests already struck keep their own copy of the fault.
    const std::lock_guard lock(mutex_);
    rules_.clear();
}

bool Script::wait_for_stalls(std::size_t count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, PATIENCE, [&] { return stalled_ >= count; });
}

void Script::release_stalls() {
    const std::lock_guard lock(mutex_);
    ++releases_;
    // Stalled threads do not count themselves out when they wake, so the count is reset here.
    stalled_ = 0;
    changed_.notify_all();
}

void Script::set_stopping(bool stopping) {
    const std::lock_guard lock(mutex_);
    stopping_ = stopping;
    stalled_ = 0;
    changed_.notify_all();
}

std::vector<Request> Script::requests(std::string_view path_part) const {
    const std::lock_guard lock(mutex_);
    std::vector<Request> found;
    std::ranges::copy_if(requests_, std::back_inserter(found), has_path_part(path_part));
    return found;
}

bool Script::wait_for_requests(std::string_view path_part, std::size_t count) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, PATIENCE, [&] {
        // `count_if` gives a signed number and `count` is unsigned, hence the comparison that
        // handles both.
        return std::cmp_greater_equal(
            std::ranges::count_if(requests_, has_path_part(path_part)), count);
    });
}

void Script::clear_requests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

} // namespace torvyn::studio
