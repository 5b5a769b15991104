#pragma once

#include <string>
#include <variant>

#include "base/clock.h"
#include "toolkit/elements.h"
#include "toolkit/task.h"

namespace torvyn::toolkit {

enum class Key : std::uint8_t { Tab, Enter, Escape, Left, Right, Other };

struct KeyPressed {
    Key key = Key::Other;
    bool shift = false;
    /// True when a text input has used the key.
    bool captured = false;
};

struct FocusChanged {
    bool focused = false;
};

using WindowEvent = std::variant<KeyPressed, FocusChanged>;

/// What the program listens to until its next update. A source left empty is off.
struct Subscription {
    Reporter<WindowId> on_close_requested;
    Reporter<WindowId> on_closed;
    Reporter<const WindowEvent&> on_event;
    Duration tick_period{};
    Envelope on_tick;
    /// Called for every frame of the display, while a window shows.
    Reporter<Instant> on_frame;
};

struct Theme {
    Color background = Color::rgb(0x000000);
    Color text = Color::rgb(0xFFFFFF);
};

struct Appearance {
    std::string title;
    /// Enlarges the content of the windows, on top of the display's own scale.
    float scale = 1;
    Theme theme;
};

/// An application. All of it is called on the main thread, and the const functions again after
/// every update.
class Program {
public:
    virtual ~Program() = default;

    /// Called first, once the functions of toolkit/services.h work.
    virtual Task start() = 0;
    virtual Task update(const Message& message) = 0;
    virtual Element view() const = 0;
    virtual Subscription subscription() const = 0;
    virtual Appearance appearance() const = 0;

    /// Called whenever changed pixels have gone to the screen, for a program that measures itself.
    virtual void painted() {}

    /// The last call, after `Task::exit`. Jobs may still be running.
    virtual void finish() {}
};

/// Runs the program until it exits, and then ends the process with status 0 without waiting for
/// jobs and without running destructors under them. When no window system can be reached, it says
/// so on standard error and ends the process with status 1.
[[noreturn]] void run(Program& program, const FontSet& fonts);

} // namespace torvyn::toolkit
