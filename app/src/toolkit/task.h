#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/path.h"
#include "toolkit/envelope.h"
#include "toolkit/window.h"

namespace torvyn::toolkit {

class Runtime;

/// Work that an update asks for. Making a task starts nothing: the toolkit does that once the
/// update has returned it. An action on a window that is not open does nothing.
class [[nodiscard]] Task {
public:
    static Task none() { return {}; }

    /// Tasks that run side by side.
    static Task batch(const std::vector<Task>& tasks);

    /// Runs a blocking function on a thread of its own, and sends the message that it returns, or
    /// `on_failure` when it throws. The job owns copies of all it needs, because the program may
    /// end while it runs.
    template <typename Job>
    requires std::is_invocable_r_v<Envelope, Job&>
    static Task run(Job job, const Envelope& on_failure) {
        // Shared, so that a job may hold what cannot be copied.
        return run_job(
            [shared = std::make_shared<Job>(std::move(job))] { return (*shared)(); }, on_failure);
    }

    /// A program has one window at a time: opening another closes the one before.
    static Task open_window(WindowId window, WindowOptions options, Envelope on_opened);
    static Task close_window(WindowId window);
    /// Un-minimises the window and gives it the keyboard focus.
    static Task raise_window(WindowId window);
    /// Lets the press that is going on move the window.
    static Task drag_window(WindowId window);
    static Task minimize_window(WindowId window);
    static Task toggle_maximize(WindowId window);
    static Task read_native_handle(WindowId window, Reporter<NativeHandle> report);

    /// Moves the keyboard focus through the text inputs, round and round.
    static Task focus_next();
    static Task focus_previous();

    static Task write_clipboard(std::string text);

    /// Shows the system's folder picker while painting goes on. Cancelling reports no folder.
    static Task pick_folder(Path start, Reporter<std::optional<Path>> report);

    static Task exit();

    bool is_none() const { return steps_.empty(); }

private:
    friend class Runtime;
    using Step = std::function<void(Runtime&)>;

    static Task of(Step step);
    static Task run_job(std::function<Envelope()> job, Envelope on_failure);

    std::vector<Step> steps_;
};

} // namespace torvyn::toolkit
