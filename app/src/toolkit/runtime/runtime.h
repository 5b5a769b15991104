#pragma once

#include <deque>

#include "toolkit/program.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/jobs.h"
#include "toolkit/tree/surface.h"

class QKeyEvent;

namespace torvyn::toolkit {

/// The loop of a program: messages to its update, its tasks to the desktop and to threads, its view
/// to a surface. It never waits; the desktop calls it for input, results and deadlines.
class Runtime {
public:
    Runtime(Program& program, Desktop& desktop, FontSet fonts);

    void start();
    /// Runs the update, and those of the messages that follow from it at once.
    void send(Envelope message);
    void perform(const Task& task);
    void deliver_results();
    /// Has `observer` see each message before the program does.
    void observe_messages(std::function<void(const Envelope&)> observer) {
        observer_ = std::move(observer);
    }

    /// When `run_timers` has work next.
    std::optional<Instant> next_deadline() const;
    void run_timers();
    /// Tells the desktop when there is work next.
    void schedule();

    void open_window(WindowId id, const WindowOptions& options);
    void close_window();
    bool is_open(WindowId id) const { return window_ && window_->id == id; }
    void exit();

    void resize_window(int pixel_width, int pixel_height, float display_scale);
    /// A window that does not show gets no frames.
    void set_window_shown(bool shown);
    void set_window_focused(bool focused);
    void request_close();
    void press_key(QKeyEvent& event);
    /// Calls `use` with the up-to-date surface of the open window, and sends what comes of it.
    void use_surface(const std::function<void(Surface&)>& use);

    /// True when the window may look different from its latest frame.
    bool needs_frame() const;
    DisplayList record_frame();

    Program& program() { return program_; }
    float program_scale() const { return appearance_.scale; }
    Desktop& desktop() { return desktop_; }
    Jobs& jobs() { return jobs_; }

private:
    struct Window {
        WindowId id;
        Surface surface;
        PixelRect pixels;
        float display_scale = 1;
        bool shown = true;
        Element view;
        bool view_is_stale = true;
        bool frame_is_stale = true;
        std::optional<Instant> next_change;
    };

    void follow_program();
    void refresh_surface();
    void send_all(std::vector<Envelope> messages);
    void report(const WindowEvent& event);
    bool is_animating() const;

    Program& program_;
    Desktop& desktop_;
    Typesetter typesetter_;
    /// Shared with the calls that use it, since any message may close the window.
    std::shared_ptr<Window> window_;

    Subscription subscription_;
    Appearance appearance_;
    Instant last_tick_;
    Instant last_frame_;

    std::deque<Envelope> queue_;
    std::function<void(const Envelope&)> observer_;
    bool updating_ = false;
    bool exited_ = false;
    Jobs jobs_;
};

} // namespace torvyn::toolkit
