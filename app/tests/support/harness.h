#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/path.h"
#include "toolkit/program.h"
#include "toolkit/services.h"
#include "toolkit/tree/role.h"

namespace torvyn::test {

struct HarnessOptions {
    toolkit::FontSet fonts;
    /// The size of the window that shows a bare view. A program opens its own.
    toolkit::Size size{1320, 780};
    /// How a bare view appears. A program has its own.
    toolkit::Appearance appearance;
    float display_scale = 1;
    bool has_tray = true;
};

/// A text, button, input, slider, mouse area or scrollable of the view.
struct Control {
    using Kind = toolkit::Role;

    Kind kind = Kind::Text;
    /// A text's content, an input's placeholder, or a button's first text or else its tooltip.
    std::string label;
    /// What an input holds.
    std::string value;
    /// In the view's own coordinates.
    toolkit::Rect bounds;
    /// What a press sends: for a text, that of the button around it. None when disabled.
    toolkit::Envelope message;
    bool focused = false;
    /// For a text: some of it is cut off, or lies outside its bounds.
    bool truncated = false;
};

/// What the program has asked of the desktop, and what the desktop answers.
struct DesktopRecord {
    std::vector<std::string> opened_urls;
    std::vector<Path> opened_folders;
    bool opener_works = true;

    /// Where each folder picker started, and what the next one chooses.
    std::vector<Path> picker_starts;
    std::optional<Path> picker_choice;

    std::optional<toolkit::TrayOptions> tray;

    /// The open window, and the options of the latest one.
    std::optional<toolkit::WindowId> window;
    toolkit::WindowOptions window_options;
    std::string title;
    bool minimized = false;
    bool maximized = false;
    int drags = 0;
    int raises = 0;

    bool exited = false;
};

/// Runs a program without a display, through the toolkit's own loop, layout, input and painting.
/// Jobs run on real threads, but their messages arrive only inside `wait_until` and `settle`, and
/// time passes only in `advance`. The destructor waits for the jobs. One harness at a time.
class Harness {
public:
    /// Starts the program, which must outlive the harness.
    explicit Harness(toolkit::Program& program, const HarnessOptions& options = {});
    /// Shows a bare view, whose messages are only recorded.
    explicit Harness(std::function<toolkit::Element()> view, const HarnessOptions& options = {});
    ~Harness();

    void send(const toolkit::Envelope& message);
    void perform(const toolkit::Task& task);
    /// Every message that has reached the program since the last call.
    std::vector<toolkit::Envelope> take_messages();

    /// Steps the clock, through every tick and frame on the way.
    void advance(Duration time);
    /// Delivers the results of jobs until the condition holds. While none arrives, it sends a tick
    /// now and then without moving the clock. False when a minute of real time was not enough.
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition);
    /// Delivers the results of jobs until none is running.
    void settle();
    std::size_t running_jobs() const;

    /// Everything in the view in painting order, whether or not it is scrolled into sight.
    std::vector<Control> controls();
    std::vector<std::string> texts();
    /// The topmost control with exactly this label.
    std::optional<Control> find(std::string_view label);
    /// The topmost button or mouse area whose message is accepted.
    std::optional<Control> find_sending(const std::function<bool(const Message&)>& accepts);
    bool shows(std::string_view label) { return find(label).has_value(); }

    /// Scrolls the control into sight and clicks its middle, so that whatever covers it gets the
    /// click. Fails the test when there is no such control.
    void press(std::string_view label);
    void press(const std::optional<Control>& control);
    void click(toolkit::Point point);
    void move_pointer(toolkit::Point point);
    void leave_window();
    /// `count` is 2 for the second press of a double click.
    void press_pointer(int count = 1);
    void release_pointer();
    /// Turns the wheel under the pointer; a positive distance scrolls down.
    void scroll(float distance);
    toolkit::Cursor cursor();
    void type(std::string_view text);
    void press_key(toolkit::Key key, bool shift = false);
    /// A key combination as Qt writes it, such as "Ctrl+A" or "Backspace".
    void press_keys(std::string_view combination);
    std::string clipboard() const;
    void set_clipboard(std::string_view text);

    void resize(toolkit::Size size);
    void set_window_focus(bool focused);
    void request_close();
    void choose_tray_item(std::string_view label);
    void click_tray(toolkit::TrayIconEvent event = toolkit::TrayIconEvent::LeftClick);
    DesktopRecord& desktop();

    /// The window's pixels, of which only those that changed since the last call are repainted.
    toolkit::Image render();
    /// The bounds of what the latest `render` repainted, in device pixels.
    toolkit::PixelRect repainted() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace torvyn::test
