#include "toolkit/runtime/jobs.h"

#include <system_error>

namespace torvyn::toolkit {
namespace {

// Whatever a job throws, an allocation that fails say, ends that job and not the program.
Envelope run_contained(const std::function<Envelope()>& job, const Envelope& on_failure) {
    try {
        return job();
    } catch (...) {
        return on_failure;
    }
}

} // namespace

Jobs::Jobs(std::function<void()> announce) {
    inbox_->announce = std::move(announce);
}

Jobs::~Jobs() {
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

void Jobs::start(std::function<Envelope()> job, Envelope on_failure) {
    const auto thread = threads_.emplace(threads_.end());
    try {
        *thread = std::thread([inbox = inbox_, thread, job = std::move(job), on_failure]() mutable {
            Envelope message = run_contained(job, on_failure);
            // What the job holds is let go first, so that joining its thread never has to wait.
            job = nullptr;
            inbox->deliver(thread, std::move(message));
        });
    } catch (const std::system_error&) {
        // No thread could be had: the job fails at once, and its entry holds no thread to join.
        inbox_->deliver(thread, std::move(on_failure));
    }
}

std::vector<Envelope> Jobs::take_results() {
    std::vector<Result> results;
    {
        const std::lock_guard lock(inbox_->mutex);
        results.swap(inbox_->results);
    }
    std::vector<Envelope> messages;
    for (Result& result : results) {
        if (result.thread->joinable()) result.thread->join();
        threads_.erase(result.thread);
        messages.push_back(std::move(result.message));
    }
    return messages;
}

void Jobs::abandon() {
    const std::lock_guard lock(inbox_->mutex);
    inbox_->announce = nullptr;
    inbox_->results.clear();
    for (std::thread& thread : threads_) {
        if (thread.joinable()) thread.detach();
    }
    threads_.clear();
}

void Jobs::Inbox::deliver(Threads::iterator thread, Envelope message) {
    const std::lock_guard lock(mutex);
    if (!announce) return;
    results.push_back({thread, std::move(message)});
    announce();
}

} // namespace torvyn::toolkit
