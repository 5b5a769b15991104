#pragma once

#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "toolkit/envelope.h"

namespace torvyn::toolkit {

/// Blocking jobs, each on a thread of its own, because one may block for as long as a game runs.
class Jobs {
public:
    /// `announce` is called on a job's thread when its result is ready.
    explicit Jobs(std::function<void()> announce);
    /// Waits for the jobs that have not been abandoned.
    ~Jobs();

    /// The job's message is `on_failure` when it throws, or when no thread can be had for it.
    void start(std::function<Envelope()> job, Envelope on_failure);
    /// The messages of the jobs that have ended, in the order in which they did.
    std::vector<Envelope> take_results();
    /// Counts a job until its result has been taken.
    std::size_t count() const { return threads_.size(); }

    /// Lets the jobs run on unheard, for a process that is about to end.
    void abandon();

private:
    using Threads = std::list<std::thread>;

    struct Result {
        Threads::iterator thread;
        Envelope message;
    };

    struct Inbox {
        std::mutex mutex;
        std::vector<Result> results;
        /// Empty once the jobs are abandoned.
        std::function<void()> announce;

        void deliver(Threads::iterator thread, Envelope message);
    };

    Threads threads_;
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
};

} // namespace torvyn::toolkit
