#include "toolkit/runtime/jobs.h"

namespace torvyn::toolkit {

Jobs::Jobs(std::function<void()> announce) {
    inbox_->announce = std::move(announce);
}

Jobs::~Jobs() {
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

void Jobs::start(std::function<Envelope()> job) {
    const auto thread = threads_.emplace(threads_.end());
    *thread = std::thread([inbox = inbox_, thread, job = std::move(job)]() mutable {
        Envelope message = job();
        // What the job holds is let go first, so that joining its thread never has to wait.
        job = nullptr;
        const std::lock_guard lock(inbox->mutex);
        if (!inbox->announce) return;
        inbox->results.push_back({thread, std::move(message)});
        inbox->announce();
    });
}

std::vector<Envelope> Jobs::take_results() {
    std::vector<Result> results;
    {
        const std::lock_guard lock(inbox_->mutex);
        results.swap(inbox_->results);
    }
    std::vector<Envelope> messages;
    for (Result& result : results) {
        result.thread->join();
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
        thread.detach();
    }
    threads_.clear();
}

} // namespace torvyn::toolkit
