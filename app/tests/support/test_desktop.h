#pragma once

#include <condition_variable>
#include <mutex>

#include "support/harness.h"
#include "toolkit/runtime/runtime.h"

namespace torvyn::test {

/// A desktop that only records what it is asked, with a clock that stands still.
class TestDesktop final : public toolkit::Desktop {
public:
    TestDesktop(toolkit::Program& program, const HarnessOptions& options);

    Instant now() const override { return time; }
    bool open_url(std::string_view url) override;
    bool open_folder(const Path& folder) override;
    std::shared_ptr<toolkit::Tray> make_tray(const toolkit::TrayOptions& options) override;
    void pick_folder(const Path& start, std::function<void(std::optional<Path>)> done) override;

    void open_window(toolkit::WindowId window, const toolkit::WindowOptions& options) override;
    void close_window() override { record.window.reset(); }
    void set_title(const std::string& title) override { record.title = title; }
    void raise_window() override;
    void drag_window() override { ++record.drags; }
    void minimize_window() override;
    void toggle_maximize() override { record.maximized = !record.maximized; }
    toolkit::NativeHandle native_handle() override { return 0; }

    void wake_at(Instant) override {}
    void announce_result() override;
    void exit() override { record.exited = true; }

    void resize_window(toolkit::Size size);
    /// False when no job has ended within this much real time.
    bool wait_for_result(Duration patience);

private:
    // Before the runtime, whose jobs use these until it has joined them.
    std::mutex mutex_;
    std::condition_variable announced_;
    bool has_result_ = false;
    float display_scale_;
    bool has_tray_;

public:
    Instant time = Clock::now();
    DesktopRecord record;
    std::weak_ptr<toolkit::Tray> tray;
    toolkit::PixelRect pixels;
    toolkit::Runtime runtime;
};

} // namespace torvyn::test
