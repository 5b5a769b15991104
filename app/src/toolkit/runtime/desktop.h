#pragma once

#include <functional>
#include <optional>

#include "toolkit/services.h"
#include "toolkit/window.h"

namespace torvyn::toolkit {

/// The window system under a running program: the real one, or a test's. While one exists, the
/// functions of toolkit/services.h go to it.
class Desktop {
public:
    Desktop();
    virtual ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    virtual Instant now() const = 0;
    virtual bool open_url(std::string_view url) = 0;
    virtual bool open_folder(const Path& folder) = 0;
    virtual std::shared_ptr<Tray> make_tray(const TrayOptions& options) = 0;
    virtual void pick_folder(const Path& start, std::function<void(std::optional<Path>)> done) = 0;

    /// The desktop tells the runtime the window's size and passes its input on.
    virtual void open_window(WindowId window, const WindowOptions& options) = 0;
    virtual void close_window() = 0;
    virtual void set_title(const std::string& title) = 0;
    virtual void raise_window() = 0;
    virtual void drag_window() = 0;
    virtual void minimize_window() = 0;
    virtual void toggle_maximize() = 0;
    virtual NativeHandle native_handle() = 0;

    /// Asks for a call of `Runtime::run_timers`, and for a frame if one is needed, by this time.
    virtual void wake_at(Instant time) = 0;
    /// Asks for a call of `Runtime::deliver_results`. Called on a job's thread.
    virtual void announce_result() = 0;
    virtual void exit() = 0;
};

} // namespace torvyn::toolkit
