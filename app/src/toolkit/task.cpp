/*
 * Builds tasks as lists of closures over Runtime, and nothing takes effect until the runtime calls
 * them. The factories for a single action go through `of`, while `batch` joins finished lists.
 * Actions on an existing window are wrapped by `on_window`, and answers travel back as envelopes
 * through Runtime::send.
 */
#include "toolkit/task.h"

#include <QClipboard>
#include <QGuiApplication>

#include "toolkit/runtime/runtime.h"

namespace torvyn::toolkit {
namespace {

/// A step that does nothing unless the window is open.
template <typename Action>
auto on_window(WindowId window, Action action) {
    // The id is checked when the step runs, not when the task is made, because the window may have
    // closed in between.
    return [window, action = std::move(action)](Runtime& runtime) {
        if (runtime.is_open(window)) action(runtime);
    };
}

auto move_focus(bool backwards) {
    return [backwards](Runtime& runtime) {
        runtime.use_surface([&](Surface& surface) { surface.move_focus(backwards); });
    };
}

} // namespace

Task Task::batch(const std::vector<Task>& tasks) {
    Task all;
    for (const Task& task : tasks) {
        // Steps are copied in argument order. Empty tasks add nothing, so a batch of them still
        // counts as none.
        all.steps_.insert(all.steps_.end(), task.steps_.begin(), task.steps_.end());
    }
    return all;
}

Task Task::open_window(WindowId window, WindowOptions options, Envelope on_opened) {
    return of(
        [window, options = std::move(options), on_opened = std::move(on_opened)](Runtime& runtime) {
            runtime.open_window(window, options);
            runtime.send(on_opened);
        });
}

Task Task::close_window(WindowId window) {
    // The runtime's own close_window takes no id, so the check in `on_window` is what keeps a
    // stale id from closing a different window.
    return of(on_window(window, [](Runtime& runtime) { runtime.close_window(); }));
}

Task Task::raise_window(WindowId window) {
    return of(on_window(window, [](Runtime& runtime) { runtime.desktop().raise_window(); }));
}

Task Task::drag_window(WindowId window) {
    return of(on_window(window, [](Runtime& runtime) {
        // The surface drops its press before the desktop takes over the pointer, so no press is
        // left pending there during the move.
        runtime.use_surface([](Surface& surface) { surface.forget_press(); });
        runtime.desktop().drag_window();
    }));
}

Task Task::minimize_window(WindowId window) {
    return of(on_window(window, [](Runtime& runtime) { runtime.desktop().minimize_window(); }));
}

Task Task::toggle_maximize(WindowId window) {
    return of(on_window(window, [](Runtime& runtime) { runtime.desktop().toggle_maximize(); }));
}

Task Task::read_native_handle(WindowId window, Reporter<NativeHandle> report) {
    // When the window is not open nothing is reported at all, so a caller must not count on an
    // answer.
    return of(on_window(window, [report = std::move(report)](Runtime& runtime) {
        runtime.send(report(runtime.desktop().native_handle()));
    }));
}

Task Task::focus_next() {
    return of(move_focus(false));
}

Task Task::focus_previous() {
    return of(move_focus(true));
}

Task Task::write_clipboard(std::string text) {
    return of([text = std::move(text)](Runtime&) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    });
}

Task Task::pick_folder(Path start, Reporter<std::optional<Path>> report) {
    return of([start = std::move(start), report = std::move(report)](Runtime& runtime) {
        // The answer may come after this step has returned, so `report` is copied into the
        // callback. The runtime is held by reference and has to outlive the picker.
        runtime.desktop().pick_folder(start, [&runtime, report](std::optional<Path> folder) {
            runtime.send(report(std::move(folder)));
        });
    });
}

Task Task::exit() {
    return of([](Runtime& runtime) { runtime.exit(); });
}

Task Task::of(Step step) {
    Task task;
    task.steps_.push_back(std::move(step));
    return task;
}

Task Task::run_job(std::function<Envelope()> job, Envelope on_failure) {
    return of([job = std::move(job), on_failure = std::move(on_failure)](Runtime& runtime) {
        runtime.jobs().start(job, on_failure);
    });
}

} // namespace torvyn::toolkit
